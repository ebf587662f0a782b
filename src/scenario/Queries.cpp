// Answer lines of the scenario queries.
#include "scenario/Queries.h"

#include <cstdio>

#include "game/Hands.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "scenario/MatchAccess.h"
#include "scenario/StoreView.h"

namespace jl::sim {
namespace {

// Checks the words of a query and builds its one-line answer from the host, the store or the
// current match. A query must pass checkQuery before it goes to queryText or answerLine, because
// those read its words and parsed number without testing them. An answer repeats the query and
// then gives the value, with "absent" or "-" for many of the things that are not there.
std::string cellAnswer(const MatchView& match, int index) {
    const auto& cards = match.catalogue();
    if (index < 0 || static_cast<std::size_t>(index) >= cards.size()) return "absent";
    const std::string owner = match.ownerText(index);
    return std::string(match.statusText(index)) + " " +
           (owner.empty() ? std::string("-") : oneLine(owner));
}

std::string handAnswer(const MatchView& match, const std::string& player) {
    if (!match.present()) return "absent";
    int first = slotsOf(player).begin;
    // All five slots must exist: with first at 10 and 10 slots in the match, 10 is less than 15
    // and the answer is "absent".
    if (match.slotCount() < first + 5) return "absent";
    std::string answer;
    for (int s = first; s < first + 5; ++s) {
        if (s != first) answer += ' ';
        answer += std::to_string(match.slot(s));
    }
    return answer;
}

std::string objectAnswer(ScreenHost& host, const std::string& name) {
    Scene* scene = host.scene();
    if (!scene) return "absent";
    // An active object goes first when several share the name. The second search lets a hidden one
    // still be described, with active=0.
    ObjectHandle object = scene->findActive(name);
    if (!object) object = scene->find(name);
    if (!object) return "absent";
    std::string image = object.image();
    std::string answer = std::string("active=") + (object.isActiveInHierarchy() ? "1" : "0") +
                         " image=" + (image.empty() ? std::string("-") : image) +
                         " text=" + quote(object.text());
    // A panel's layout rectangle, lower-left and upper-right corners, to four decimals.
    if (const auto& r = object.get()->layoutRect) {
        // Only objects with a layout rectangle get this part, so a line may end after the text.
        char text[96];
        std::snprintf(text, sizeof text, " anchors=%.4f,%.4f,%.4f,%.4f", r->minX, r->minY, r->maxX,
                      r->maxY);
        answer += text;
    }
    return answer;
}

std::string fieldAnswer(const ScreenHost& host, const std::string& name) {
    // The first component that knows the field answers, in the host's order. An empty value is
    // written as two quotes, to differ from "absent".
    for (const auto& component : host.components()) {
        if (auto value = component->field(name))
            return value->empty() ? std::string("\"\"") : oneLine(*value);
    }
    return "absent";
}

}  // namespace

// The number of words after the kind. Unknown kinds give -1, since 0 is a valid count.
int queryArity(const std::string& kind) {
    if (kind == "cell" || kind == "hand" || kind == "object" || kind == "store" || kind == "field")
        return 1;
    if (kind == "seq" || kind == "winner" || kind == "turn" || kind == "screen" || kind == "quits")
        return 0;
    return -1;
}

std::string checkQuery(const std::vector<Word>& query) {
    if (query.empty()) return "a query is missing";
    const std::string& kind = query[0].value;
    int arity = queryArity(kind);
    if (arity < 0) return "unknown query " + kind;
    // The kind itself is not counted: "cell 12" has two words and so one argument.
    if (static_cast<int>(query.size()) - 1 != arity) {
        return "query " + kind + " takes " + std::to_string(arity) +
               (arity == 1 ? " word" : " words");
    }
    if (kind == "cell") {
        auto index = parseInteger(query[1].value);
        // This range is checked without a host; cellAnswer compares the index with the actual
        // catalogue later.
        if (!index || *index < 0 || *index > 107) return "cell takes a catalogue index 0 to 107";
    }
    if (kind == "hand" && !isPlayer(query[1].value))
        return "hand takes player1, player2 or player3";
    return {};
}

std::string queryText(const std::vector<Word>& query) {
    const std::string& kind = query[0].value;
    // Printed anew from the parsed number, so the answer does not depend on how the script spelled
    // it.
    if (kind == "cell") return "cell " + std::to_string(*parseInteger(query[1].value));
    if (kind == "store") return "store " + quote(query[1].value);
    if (query.size() == 1) return kind;
    return kind + " " + word(query[1].value);
}

std::string answerLine(const std::vector<Word>& query, ScreenHost& host,
                       const SettingsStore& store) {
    const std::string& kind = query[0].value;
    const std::string head = queryText(query) + " ";
    // Leaves out head: describeStoreValue is given the key and supplies everything after "store".
    if (kind == "store") return "store " + describeStoreValue(store, query[1].value);
    if (kind == "screen")
        return head + (host.currentScreen().empty() ? std::string("-") : host.currentScreen());
    if (kind == "quits") {
        // Only the headless device counts quits, so other devices answer "-".
        auto* device = dynamic_cast<HeadlessDevice*>(&host.platform().device);
        return head + (device ? std::to_string(device->quits) : std::string("-"));
    }
    if (kind == "object") return head + objectAnswer(host, query[1].value);
    if (kind == "field") return head + fieldAnswer(host, query[1].value);
    MatchView match(host);
    // Cell and hand come before the present test because their helpers handle a missing match: a
    // cell of a catalogue without a match reads as free, and a hand as "absent".
    if (kind == "cell")
        return head + cellAnswer(match, static_cast<int>(*parseInteger(query[1].value)));
    if (kind == "hand") return head + handAnswer(match, query[1].value);
    if (!match.present()) return head + "-";
    if (kind == "seq") {
        return head + std::to_string(match.seqCount(1)) + " " + std::to_string(match.seqCount(2)) +
               " " + std::to_string(match.seqCount(3));
    }
    if (kind == "winner") return head + std::string(match.winner());
    // The only kind left, since checkQuery lets no unknown one through.
    return head + std::string(match.currentPlayer());  // turn
}

}  // namespace jl::sim
