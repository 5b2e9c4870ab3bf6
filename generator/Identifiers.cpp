#include "Identifiers.h"
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <iterator>

namespace vorlentia {

namespace {

bool IsIdentifierByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '_';
}

// The identifiers given so far that a widget may ask for, found by hash: an
// open-addressing table of their places in the list, never more than half
// full, so that a lookup mostly reads a single slot. A node-based set costs an
// allocation and a cache miss or two per widget, which is most of the time a
// large layout takes to write; the table's misses are hidden by asking for
// each slot a few widgets ahead.
class TakenIdentifiers {
  public:
    TakenIdentifiers(const std::vector<std::string>& identifiers, std::size_t count)
        : identifiers_(identifiers), slots_(std::bit_ceil(std::max<std::size_t>(2 * count, 16))) {}

    static std::uint32_t Hash(std::string_view identifier) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(identifier));
    }
    void Prefetch(std::uint32_t hash) const { __builtin_prefetch(&slots_[hash & Mask()]); }
    static constexpr std::uint32_t Free = UINT32_MAX;

    // Takes the identifier of that hash for the widget at `place` in the list
    // and returns Free, or returns the place of the widget that has it already.
    std::uint32_t TakeIfFree(std::string_view identifier, std::uint32_t hash, std::uint32_t place) {
        std::size_t at = hash & Mask();
        for (; slots_[at].place != Free; at = (at + 1) & Mask())
            if (slots_[at].hash == hash && identifiers_[slots_[at].place] == identifier)
                return slots_[at].place;
        slots_[at] = {hash, place};
        return Free;
    }

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = Free;
    };

    std::size_t Mask() const { return slots_.size() - 1; }

    const std::vector<std::string>& identifiers_;
    std::vector<Slot> slots_;
};

constexpr std::size_t PrefetchAhead = 16;
constexpr std::size_t MostDigits = 10; // of a positive int

// Whether an identifier reads as a body with a suffix: "_" and digits last.
bool HasSuffixForm(std::string_view identifier) {
    const std::size_t underscore = identifier.rfind('_');
    return underscore != std::string_view::npos && underscore + 1 < identifier.size() &&
           std::ranges::all_of(identifier.substr(underscore + 1),
                               [](char byte) { return byte >= '0' && byte <= '9'; });
}

// The bodies that read as suffixed, as one bit per hash in a filter of eight
// bits for each: an identifier whose bit is clear is no widget's body, one
// whose bit is set may be. Small enough to stay in the cache, unlike the table;
// with no such body it costs not even a hash.
class SuffixedBodies {
  public:
    SuffixedBodies(const std::vector<std::string>& bodies,
                   const std::vector<std::uint32_t>& hashes) {
        std::vector<std::uint32_t> suffixed;
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (HasSuffixForm(bodies[i]))
                suffixed.push_back(hashes[i]);
        if (suffixed.empty())
            return;
        bits_.resize(std::bit_ceil(8 * suffixed.size()));
        for (const std::uint32_t hash : suffixed)
            bits_[hash & (bits_.size() - 1)] = true;
    }

    bool MayBeOne(std::string_view identifier) const {
        return !bits_.empty() && bits_[TakenIdentifiers::Hash(identifier) & (bits_.size() - 1)];
    }

  private:
    std::vector<bool> bits_;
};

} // namespace

std::string IdentifierBody(std::string_view text) {
    if (text.empty())
        return "_";
    std::string body(text);
    for (char& byte : body)
        if (!IsIdentifierByte(static_cast<unsigned char>(byte)))
            byte = '_';
    return body;
}

std::vector<std::string> WidgetIdentifiers(const WidgetList& widgets) {
    // Bodies first, in place; each one stays or gets its suffix in the second pass.
    std::vector<std::string> identifiers;
    identifiers.reserve(widgets.Count());
    for (const Build& widget : widgets.All())
        identifiers.push_back(IdentifierBody(widget.Text));
    std::vector<std::uint32_t> hashes;
    hashes.reserve(identifiers.size());
    for (const std::string& body : identifiers)
        hashes.push_back(TakenIdentifiers::Hash(body));
    // A suffixed identifier splits at its last "_" into one body and one
    // suffix, so no other suffixed one is alike: only a widget whose body it is
    // can take it. One that is no widget's body is free, and nothing asks for
    // it later, so it is given without the table, whose lookup would cost a
    // cache miss for each widget of a large layout of alike texts.
    const SuffixedBodies suffixedBodies(identifiers, hashes);

    TakenIdentifiers taken(identifiers, identifiers.size());
    // The next suffix to try for the body that the identifier at a place is.
    // Every suffix below it was taken when it was last tried, and stays taken,
    // so widgets sharing a text cost a try each (and one for each name of that
    // form taken before), not one for every earlier widget of that text.
    std::vector<int> nextSuffix(identifiers.size(), 2);
    for (std::uint32_t place = 0; place < identifiers.size(); ++place) {
        if (place + PrefetchAhead < hashes.size())
            taken.Prefetch(hashes[place + PrefetchAhead]);
        std::string& identifier = identifiers[place];
        const std::uint32_t holder = taken.TakeIfFree(identifier, hashes[place], place);
        if (holder == TakenIdentifiers::Free)
            continue;
        int& suffix = nextSuffix[holder];
        const std::size_t bodyLength = identifier.size();
        do {
            char digits[MostDigits];
            identifier.resize(bodyLength);
            identifier += '_';
            identifier.append(digits, std::to_chars(digits, std::end(digits), suffix++).ptr);
        } while (suffixedBodies.MayBeOne(identifier) &&
                 taken.TakeIfFree(identifier, TakenIdentifiers::Hash(identifier), place) !=
                     TakenIdentifiers::Free);
    }
    return identifiers;
}

} // namespace vorlentia
