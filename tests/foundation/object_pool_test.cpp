/*
 * Checks how an object pool hands out, takes back and creates objects, using a small pool whose
 * overrides count each creation and each cleaning. A size above zero gives a fixed stock made up
 * front, while zero gives a pool that grows on demand. The id of a record shows what last happened
 * to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "foundation/object_pool.h"

namespace {

// The id is -1 when untouched, 0 or more in order of creation, and -2 after cleaning.
struct Record {
    int id = -1;
};

class RecordPool : public game::ObjectPool<Record> {
public:
    explicit RecordPool(bool makeNull = false) : makeNull_(makeNull) {}
    int created = 0;
    int cleaned = 0;

protected:
    void CleanUp(Record& po) override {
        ++cleaned;
        po.id = -2;
    }
    std::shared_ptr<Record> CreateNewPoolObject() override {
        // Plays a factory that fails, for the error test.
        if (makeNull_) return nullptr;
        auto r = std::make_shared<Record>();
        r->id = created++;
        return r;
    }

private:
    bool makeNull_;
};

TEST(ObjectPoolTest, LimitedPoolHandsOutItsPremadeObjectsThenNull) {
    // The stock is made through an override, which a base class constructor could not reach, so it
    // is filled only once the RecordPool itself is constructed.
    auto pool = RecordPool::Make<RecordPool>(2);
    EXPECT_TRUE(pool->LimitedResources());
    EXPECT_EQ(pool->created, 2);
    auto a = pool->GetObject();
    auto b = pool->GetObject();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->GetObject(), nullptr);
    pool->ReleaseObject(a);
    // Cleaning happens on release, not when the object is next handed out.
    EXPECT_EQ(pool->cleaned, 1);
    EXPECT_EQ(a->id, -2);
    EXPECT_EQ(pool->GetObject(), a);
    EXPECT_EQ(pool->created, 2);
}

TEST(ObjectPoolTest, UnlimitedPoolCreatesOnDemandAndReusesLastReleasedFirst) {
    auto pool = RecordPool::Make<RecordPool>(0);
    EXPECT_FALSE(pool->LimitedResources());
    EXPECT_EQ(pool->created, 0);
    auto a = pool->GetObject();
    auto b = pool->GetObject();
    EXPECT_EQ(pool->created, 2);
    pool->ReleaseObject(a);
    pool->ReleaseObject(b);
    // Released objects come back last in, first out; only the third request finds the pool empty
    // and creates a new one.
    EXPECT_EQ(pool->GetObject(), b);
    EXPECT_EQ(pool->GetObject(), a);
    EXPECT_NE(pool->GetObject(), nullptr);
    EXPECT_EQ(pool->created, 3);
}

TEST(ObjectPoolTest, ReleasingNullDoesNothing) {
    auto pool = RecordPool::Make<RecordPool>(0);
    pool->ReleaseObject(nullptr);
    EXPECT_EQ(pool->cleaned, 0);
    // Had the null been stored, it would come back here; instead a record is created.
    EXPECT_NE(pool->GetObject(), nullptr);
    EXPECT_EQ(pool->created, 1);
}

TEST(ObjectPoolTest, NullFromTheFactoryIsAnError) {
    const char* message = "CreateNewPoolObject Methods is not implemented correctly returned object is null!";
    try {
        RecordPool::Make<RecordPool>(2, true);
        FAIL() << "construction of a limited pool must abort";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), message);
    }
    // With no stock to fill, construction succeeds and the same error waits for the first
    // GetObject.
    auto unlimited = RecordPool::Make<RecordPool>(0, true);
    try {
        unlimited->GetObject();
        FAIL() << "GetObject must raise";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

}  // namespace
