#pragma once
// Stack of reusable plain objects: unlimited, or filled once with a fixed number of objects.

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

template <typename T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    // Builds a pool; a positive numberOfLimitedResources fills it now and it never creates more.
    template <typename Pool, typename... Args>
    static std::unique_ptr<Pool> Make(int numberOfLimitedResources, Args&&... args) {
        auto pool = std::make_unique<Pool>(std::forward<Args>(args)...);
        pool->Fill(numberOfLimitedResources);
        return pool;
    }

    bool LimitedResources() const { return _limitedResources; }

    // An idle object, a new one for an unlimited pool, or null when a limited pool is empty.
    virtual std::shared_ptr<T> GetObject() {
        if (!_pooledObjects.empty()) {
            std::shared_ptr<T> po = std::move(_pooledObjects.back());
            _pooledObjects.pop_back();
            return po;
        }
        if (_limitedResources) return nullptr;
        std::shared_ptr<T> po = CreateNewPoolObject();
        NewPooledObjectCheck(po);
        return po;
    }

    virtual void ReleaseObject(std::shared_ptr<T> po) {
        if (!po) return;
        CleanUp(*po);
        _pooledObjects.push_back(std::move(po));
    }

    void NewPooledObjectCheck(const std::shared_ptr<T>& po) const {
        if (!po) throw std::runtime_error("CreateNewPoolObject Methods is not implemented correctly returned object is null!");
    }

protected:
    ObjectPool() = default;

    virtual void CleanUp(T& po) = 0;
    virtual std::shared_ptr<T> CreateNewPoolObject() = 0;

private:
    void Fill(int numberOfLimitedResources) {
        if (numberOfLimitedResources <= 0) return;
        _limitedResources = true;
        _pooledObjects.reserve(static_cast<std::size_t>(numberOfLimitedResources));
        for (int i = 0; i < numberOfLimitedResources; ++i) {
            std::shared_ptr<T> po = CreateNewPoolObject();
            NewPooledObjectCheck(po);
            _pooledObjects.push_back(std::move(po));
        }
    }

    std::vector<std::shared_ptr<T>> _pooledObjects;
    bool _limitedResources = false;
};

}  // namespace game
