#include "ResourceNames.h"
#include "Identifiers.h"
#include "UilReservedNames.h"
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <iterator>
#include <unordered_map>

namespace vorlentia {

namespace {

// The longest name a widget can have: its "f_<name>" must fit too.
constexpr std::size_t MostWidgetNameLength = MostUilNameLength - 2;
// Room for any name this file spells, with a suffix or prefix.
constexpr std::size_t SpellingRoom = MostUilNameLength + 16;

using Spelling = char[SpellingRoom];

std::uint64_t Hash(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

std::size_t Digits(int number, char* out) {
    return static_cast<std::size_t>(std::to_chars(out, out + 11, number).ptr - out);
}

// Every name given so far in the module, by hash in an open-addressing table
// never more than half full. An entry keeps no string of its own but says how
// it is spelt (a widget's name, its "f_<name>", one of its items, or a fixed
// name), so a large layout allocates nothing per name beyond the widgets' own.
class TakenNames {
  public:
    TakenNames(const std::vector<std::string>& names, std::span<const std::string_view> fixed,
               std::size_t expected)
        : names_(names), fixed_(fixed),
          slots_(std::bit_ceil(std::max<std::size_t>(2 * (expected + fixed.size()), 16))) {
        for (std::uint32_t i = 0; i < fixed_.size(); ++i)
            Take(Hash(fixed_[i]), {Fixed, static_cast<std::int32_t>(i)});
    }

    static constexpr std::uint32_t Fixed = UINT32_MAX;
    static constexpr std::int32_t OwnName = -1;
    static constexpr std::int32_t Procedure = -2;

    // Who a name belongs to: a widget (its name, its procedure or an item), or a
    // fixed name by its place.
    struct Owner {
        std::uint32_t widget = 0;
        std::int32_t part = OwnName;
    };

    bool Has(std::string_view name, std::uint64_t hash) const {
        for (std::size_t at = hash & Mask(); slots_[at].used; at = (at + 1) & Mask())
            if (slots_[at].hash == hash && Spell(slots_[at].owner) == name)
                return true;
        return false;
    }
    void Take(std::uint64_t hash, Owner owner) {
        std::size_t at = hash & Mask();
        while (slots_[at].used)
            at = (at + 1) & Mask();
        slots_[at] = {hash, owner, true};
    }

  private:
    struct Slot {
        std::uint64_t hash = 0;
        Owner owner;
        bool used = false;
    };

    std::string_view Spell(Owner owner) const {
        if (owner.widget == Fixed)
            return fixed_[static_cast<std::size_t>(owner.part)];
        const std::string& name = names_[owner.widget];
        if (owner.part == OwnName)
            return name;
        char* out = spelling_;
        if (owner.part == Procedure) {
            *out++ = 'f';
            *out++ = '_';
            out = std::copy(name.begin(), name.end(), out);
        } else {
            out = std::copy(name.begin(), name.end(), out);
            *out++ = '_';
            out += Digits(owner.part, out);
        }
        return {spelling_, static_cast<std::size_t>(out - spelling_)};
    }

    std::size_t Mask() const { return slots_.size() - 1; }

    const std::vector<std::string>& names_;
    std::span<const std::string_view> fixed_;
    std::vector<Slot> slots_;
    mutable Spelling spelling_;
};

// The names a candidate would give: itself, its procedure and its items.
class Candidate {
  public:
    Candidate(std::string_view name, Int16 items) : name_(name), items_(items) {}

    bool IsFree(const TakenNames& taken) const {
        if (taken.Has(name_, Hash(name_)))
            return false;
        const std::string_view procedure = Procedure();
        if (taken.Has(procedure, Hash(procedure)))
            return false;
        for (Int16 item = 0; item < items_; ++item) {
            const std::string_view name = Item(item);
            if (taken.Has(name, Hash(name)))
                return false;
        }
        return true;
    }
    void TakeFor(std::uint32_t widget, TakenNames& taken) const {
        taken.Take(Hash(name_), {widget, TakenNames::OwnName});
        taken.Take(Hash(Procedure()), {widget, TakenNames::Procedure});
        for (Int16 item = 0; item < items_; ++item)
            taken.Take(Hash(Item(item)), {widget, item});
    }

  private:
    std::string_view Procedure() const {
        spelling_[0] = 'f';
        spelling_[1] = '_';
        std::ranges::copy(name_, spelling_ + 2);
        return {spelling_, name_.size() + 2};
    }
    std::string_view Item(Int16 item) const {
        char* out = std::ranges::copy(name_, spelling_).out;
        *out++ = '_';
        out += Digits(item, out);
        return {spelling_, static_cast<std::size_t>(out - spelling_)};
    }

    std::string_view name_;
    Int16 items_;
    mutable Spelling spelling_;
};

// The text as a name's body: an identifier body that starts with no digit,
// cut to `room` characters.
std::string Body(std::string_view text, std::size_t room) {
    std::string body = IdentifierBody(text.substr(0, room));
    if (body.front() >= '0' && body.front() <= '9')
        body.insert(body.begin(), '_');
    body.resize(std::min(body.size(), room));
    return body;
}

// The room a widget's name leaves its items' "_<n>".
std::size_t NameRoom(Int16 items) {
    char digits[12];
    const std::size_t itemSuffix = items > 0 ? 1 + Digits(items - 1, digits) : 0;
    return std::min(MostWidgetNameLength, MostUilNameLength - itemSuffix);
}

} // namespace

std::vector<std::string> ResourceNames(const WidgetList& widgets, Int16 textHeight) {
    std::vector<std::string> names;
    names.reserve(widgets.Count());
    std::vector<std::string_view> fixed(UilReservedNames().begin(), UilReservedNames().end());
    fixed.insert(fixed.end(), {UilModuleName, UilDialogName, UilCallbackTableName});
    std::size_t expected = 0;
    for (const Build& widget : widgets.All())
        expected += 2 + static_cast<std::size_t>(
                            std::max<Int16>(IsItemList(widget) ? ItemCount(widget, textHeight) : 0, 0));
    TakenNames taken(names, fixed, expected);
    // The next suffix to try for a body that was taken: every one below it was
    // taken when last tried and stays taken, so repeated texts cost a try each.
    std::unordered_map<std::string, int> nextSuffix;
    for (const Build& widget : widgets.All()) {
        const Int16 items = IsItemList(widget) ? std::max<Int16>(ItemCount(widget, textHeight), 0) : 0;
        const std::size_t room = NameRoom(items);
        std::string name = Body(widget.Text, room);
        if (!Candidate(name, items).IsFree(taken)) {
            const std::string body = name;
            int& suffix = nextSuffix.try_emplace(body, 2).first->second;
            do {
                char digits[12];
                const std::size_t length = Digits(suffix++, digits);
                name.assign(body, 0, std::min(body.size(), room - length - 1));
                name += '_';
                name.append(digits, length);
            } while (!Candidate(name, items).IsFree(taken));
        }
        names.push_back(std::move(name));
        Candidate(names.back(), items).TakeFor(static_cast<std::uint32_t>(names.size() - 1), taken);
    }
    return names;
}

} // namespace vorlentia
