#include "Identifiers.h"
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>

namespace vorlentia {

namespace {

bool IsIdentifierByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '_';
}

// The identifiers given so far, found by hash in one flat table: large
// layouts look up every name, and a table of nodes would cost a cache miss per
// node. A slot holds part of the hash beside the position, so that names are
// compared only when their hashes agree.
class TakenNames {
  public:
    TakenNames(const std::vector<std::string>& names, std::size_t capacity)
        : names_(names), slots_(std::bit_ceil(2 * capacity + 2), Free) {}

    // The slot of a name not taken yet, or nothing when it is taken.
    std::optional<std::size_t> FreeSlot(std::string_view name) const {
        const std::size_t hash = std::hash<std::string_view>{}(name);
        const std::uint64_t tag = (hash >> 32) << 32;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t entry = slots_[slot];
            if (entry == Free)
                return slot;
            if ((entry & ~PositionBits) == tag && names_[entry & PositionBits] == name)
                return std::nullopt;
        }
    }
    void Take(std::size_t slot, std::string_view name, std::size_t position) {
        const std::size_t hash = std::hash<std::string_view>{}(name);
        slots_[slot] = ((hash >> 32) << 32) | position;
    }

  private:
    static constexpr std::uint64_t Free = UINT64_MAX;
    static constexpr std::uint64_t PositionBits = UINT32_MAX;

    const std::vector<std::string>& names_;
    std::vector<std::uint64_t> slots_;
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
    std::vector<std::string> identifiers;
    identifiers.reserve(widgets.Count());
    TakenNames taken(identifiers, widgets.Count());
    for (const Build& widget : widgets.All()) {
        const std::string body = IdentifierBody(widget.Text);
        std::string identifier = body;
        std::optional<std::size_t> slot = taken.FreeSlot(identifier);
        for (int suffix = 2; !slot; ++suffix) {
            identifier = body + "_" + std::to_string(suffix);
            slot = taken.FreeSlot(identifier);
        }
        taken.Take(*slot, identifier, identifiers.size());
        identifiers.push_back(std::move(identifier));
    }
    return identifiers;
}

} // namespace vorlentia
