/*
 * Resets a graph's values, announces their changes, and writes and reads them as a text record. A
 * record is a count line followed by pairs of lines, a name and then a number in the current
 * culture's format. Saving covers the named values or, when checkpoints exist, the checkpoints and
 * the progress values they depend on. Loading resets first and then applies the pairs, so a value
 * the record leaves out stays at its initial value. Names are found through a sorted index that is
 * kept between loads while it still fits the list.
 */
#include "logic/values/value_graph.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <cstdio>

#include "engine/culture.h"
#include "engine/text_lines.h"
#include "foundation/game_trace.h"
#include "foundation/logging.h"
#include "logic/values/progress_value_node.h"

namespace game {

namespace {

const ProgressValueNode* AsProgress(const ValueNode* node) { return dynamic_cast<const ProgressValueNode*>(node); }

// A record's text without the end of its last line, so that a final line end starts no empty line.
std::string_view WithoutLastLineEnd(std::string_view text) {
    // The two-character end is tested first; the '\n' branch alone would leave the '\r' behind.
    if (text.ends_with("\r\n")) text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

void ValueGraph::InitAllValues() { resetValues(); }

// Returns how many present values have a name, which loadIndexHolds compares with the size of the
// index.
std::size_t ValueGraph::resetValues() {
    std::size_t named = 0;
    // Runs by index and reads the size anew each time, since a changed list would invalidate
    // iterators.
    for (std::size_t i = 0; i < _valueNodes.size(); ++i) {
        const std::shared_ptr<ValueNode> node = _valueNodes[i];  // a listener may change the list
        if (!IsPresentValue(node.get())) continue;
        if (!node->NodeName().empty()) ++named;
        node->SetValue(node->InitValue());
    }
    return named;
}

// Where names repeat, the first in list order wins.
ValueNode* ValueGraph::FindValueNodeByName(std::string_view nameOfNode) const {
    if (nameOfNode.empty()) return nullptr;
    for (const auto& node : _valueNodes)
        if (IsPresentValue(node.get()) && node->NodeName() == nameOfNode) return node.get();
    return nullptr;
}

void ValueGraph::FireEventValueChanged(ValueNode* onThisNode) {
    if (!onThisNode) return;
    GameTrace::Write(GameTrace::Kind::Progress, [onThisNode] {
        // %g prints six significant digits, as in -1.17549e-38, so 32 bytes are ample.
        char number[32];
        std::snprintf(number, sizeof number, "%g", static_cast<double>(onThisNode->Value()));
        return "value " + onThisNode->NodeName() + " = " + number;
    });
    ValueNodeChanged.Raise(*onThisNode);
}

void ValueGraph::InitPersistent() {
    InitAllValues();
    // Makes the next save scan for checkpoints again.
    cacheCheckPointDone = false;
    checkPointNodes.clear();
}

bool ValueGraph::checkExistCheckPointNode() {
    // The answer of the first scan stands until the flag is cleared, even if marks or the list
    // change in between.
    if (cacheCheckPointDone) return cacheExistCheckPointNode;
    cacheExistCheckPointNode = false;
    checkPointNodes.clear();
    for (const auto& node : _valueNodes) {
        const ProgressValueNode* progress = IsPresentValue(node.get()) ? AsProgress(node.get()) : nullptr;
        if (progress && progress->IsCheckPoint()) {
            checkPointNodes.push_back(node);
            cacheExistCheckPointNode = true;
        }
    }
    cacheCheckPointDone = true;
    return cacheExistCheckPointNode;
}

// Each line end comes before its text, because the count is put in front later: two pairs give
// "2\nA\n1\nB\n0.5", with no line end at the close.
void ValueGraph::appendPair(const std::string& name, float value, std::string& body) const {
    body += '\n';
    body += name;
    body += '\n';
    engine::Culture::Current().AppendGeneral(body, value);
}

// Writes a value and, recursively, the progress values it depends on. A reached checkpoint saves
// current values, an unreached one initial values: if P is 3 now and began at 0, an unreached
// checkpoint saves P as 0. A value shared by two checkpoints is written for the first one walked.
void ValueGraph::writeCheckPointSubtree(const ValueNode& node, bool reached, std::string& body) {
    // Visiting each node once also ends the recursion when dependencies form a cycle.
    if (!walkedNodes.insert(&node).second) return;
    if (savedNodes.insert(node.NodeName()).second)
        appendPair(node.NodeName(), reached ? node.Value() : node.InitValue(), body);
    for (const auto& dependency : node.DependencyList()) {
        const ValueNode* dep = dependency.get();
        if (!IsPresentValue(dep)) continue;
        const ProgressValueNode* progress = AsProgress(dep);
        // Another checkpoint is not entered here, because its own state decides what is saved for
        // it.
        if (progress && !progress->IsCheckPoint()) writeCheckPointSubtree(*dep, reached, body);
    }
}

std::optional<std::string> ValueGraph::GetObjectDataForSaving() {
    if (_valueNodes.empty()) return std::nullopt;
    std::string body;
    std::size_t pairs = 0;
    if (checkExistCheckPointNode()) {
        savedNodes.clear();
        walkedNodes.clear();
        for (const auto& checkPoint : checkPointNodes)
            if (IsPresentValue(checkPoint.get()) && !checkPoint->NodeName().empty())
                writeCheckPointSubtree(*checkPoint, checkPoint->GetValueAsBool(), body);
        // Each name newly entered in savedNodes wrote exactly one pair, so its size is the count.
        pairs = savedNodes.size();
    } else {
        for (const auto& node : _valueNodes) {
            if (!IsPresentValue(node.get()) || node->NodeName().empty()) continue;
            appendPair(node->NodeName(), node->Value(), body);
            ++pairs;
        }
    }
    return std::to_string(pairs) + body;
}

bool ValueGraph::loadIndexHolds(std::size_t named) const {
    if (loadIndexListSize != _valueNodes.size() || loadIndexListSize == 0) return false;
    // The counter is shared by all value nodes, so a rename in another graph also causes a
    // rebuild.
    if (loadIndexNameChanges != ValueNode::nameChanges()) return false;
    // The same values in the same places, none renamed; a value that is gone never comes back, so the
    // same count of named ones means none is gone. Only the two lists of pointers are read here: the
    // reset has just counted the values. One that a listener destroys during the reset after it was
    // counted stays in the index until the next load, which is sound: findForLoad checks what it takes.
    for (std::size_t i = 0; i < _valueNodes.size(); ++i)
        if (_valueNodes[i].get() != loadIndexNodes[i]) return false;
    return named == loadIndex.size();
}

void ValueGraph::buildLoadIndex() {
    loadIndex.clear();
    for (std::size_t i = 0; i < _valueNodes.size(); ++i)
        if (IsPresentValue(_valueNodes[i].get()) && !_valueNodes[i]->NodeName().empty())
            loadIndex.push_back(static_cast<std::uint32_t>(i));
    // Ties are broken by position, so a search lands on the first twin, as FindValueNodeByName
    // does. Names B, A, B at 0, 1, 2 give the index 1, 0, 2.
    std::sort(loadIndex.begin(), loadIndex.end(), [this](std::uint32_t a, std::uint32_t b) {
        const int order = _valueNodes[a]->NodeName().compare(_valueNodes[b]->NodeName());
        return order != 0 ? order < 0 : a < b;
    });
    loadIndexListSize = _valueNodes.size();
    loadIndexNodes.clear();
    for (const auto& node : _valueNodes) loadIndexNodes.push_back(node.get());
    loadIndexNameChanges = ValueNode::nameChanges();
    loadIndexHasTwins = false;
    // After sorting, equal names are neighbours, so comparing adjacent entries finds them.
    for (std::size_t i = 1; i < loadIndex.size(); ++i)
        if (_valueNodes[loadIndex[i - 1]]->NodeName() == _valueNodes[loadIndex[i]]->NodeName()) loadIndexHasTwins = true;
}

void ValueGraph::prepareLoadIndex(std::size_t named) {
    if (!loadIndexHolds(named)) buildLoadIndex();
    loadCursor = 0;
}

ValueNode* ValueGraph::findForLoad(std::string_view name) {
    if (name.empty()) return nullptr;  // names no value, as in FindValueNodeByName
    // A listener that changed the list during the load makes the index stale: search the list.
    if (_valueNodes.size() != loadIndexListSize) return FindValueNodeByName(name);
    // Without twins the value of that name is the only one, so the one after the last found will do.
    if (!loadIndexHasTwins && loadCursor < _valueNodes.size()) {
        // A record written in list order matches here pair after pair, without a binary search.
        ValueNode* next = _valueNodes[loadCursor].get();
        if (IsPresentValue(next) && next->NodeName() == name) {
            ++loadCursor;
            return next;
        }
    }
    auto it = std::lower_bound(loadIndex.begin(), loadIndex.end(), name, [this](std::uint32_t i, std::string_view n) {
        const ValueNode* node = _valueNodes[i].get();
        // A null entry counts as not less, so the search can stop on one; the presence test below
        // then turns to the list.
        return node && std::string_view(node->NodeName()) < n;
    });
    if (it == loadIndex.end()) return nullptr;
    ValueNode* node = _valueNodes[*it].get();
    if (!IsPresentValue(node)) return FindValueNodeByName(name);
    if (node->NodeName() != name) return nullptr;
    // The next pair is tried just behind this value.
    loadCursor = *it + 1;
    return node;
}

void ValueGraph::LoadObjectFromSavedData(std::optional<std::string_view> data) {
    const std::size_t named = resetValues();
    if (!data || data->empty()) return;

    const engine::Culture& culture = engine::Culture::Current();
    // Has to follow the reset, whose count decides whether the index is reused.
    prepareLoadIndex(named);
    engine::TextLines lines(WithoutLastLineEnd(*data));
    int lineNumber = 0;
    const auto next = [&](std::string_view& line) {
        const std::optional<std::string_view> read = lines.Next();
        if (!read) return false;
        line = *read;
        ++lineNumber;
        return true;
    };
    std::string_view line;
    std::string failure;
    std::int64_t count = 0;
    next(line);
    // Parsed as 64 bits and then held to the 32-bit range. A negative count passes, but the loop
    // below then reads no pairs.
    if (!culture.ParseInt(line, count) || count > std::numeric_limits<std::int32_t>::max() ||
        count < std::numeric_limits<std::int32_t>::min()) {
        failure = "the count line \"" + std::string(line) + "\" is not a whole number";
    }
    // The first failure ends the loop, and pairs applied before it stay applied. Lines after the
    // counted pairs are not read.
    for (std::int64_t i = 0; failure.empty() && i < count; ++i) {
        std::string_view name;
        std::string_view number;
        float value = 0.0f;
        if (!next(name) || !next(number)) {
            failure = "pair " + std::to_string(i + 1) + " of " + std::to_string(count) + " is missing";
        } else if (!culture.ParseFloat(number, value)) {
            failure = "line " + std::to_string(lineNumber) + " \"" + std::string(number) + "\" is not a number";
        } else if (ValueNode* node = findForLoad(name)) {
            // Reached only for a known name; an unknown one is skipped and is no failure.
            node->SetValue(value);
        }
    }
    if (!failure.empty())
        Logging::LogBugReportException("Malformed record of value graph \"" + name() + "\": " + failure);
}

}  // namespace game
