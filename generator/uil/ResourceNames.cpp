#include "ResourceNames.h"
#include "UilReservedNames.h"
#include "generator/Identifiers.h"
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

namespace vorlentia {

namespace {

// The longest name a widget can have: its "f_<name>" must fit too.
constexpr std::size_t MostWidgetNameLength = MostUilNameLength - 2;
constexpr std::size_t MostDigits = 11;

std::uint32_t Hash(std::string_view name) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
}

std::size_t Digits(int number, char* out) {
    return static_cast<std::size_t>(std::to_chars(out, out + MostDigits, number).ptr - out);
}

// A name spelt from parts into a buffer of its own, for a look-up.
class Spelt {
  public:
    Spelt(std::string_view head, std::string_view name) { Add(head), Add(name); }
    Spelt(std::string_view name, int item) {
        Add(name);
        chars_[size_++] = '_';
        size_ += Digits(item, chars_ + size_);
    }
    operator std::string_view() const { return {chars_, size_}; }

  private:
    void Add(std::string_view part) {
        std::ranges::copy(part, chars_ + size_);
        size_ += part.size();
    }
    char chars_[MostUilNameLength + 2 + 1 + MostDigits];
    std::size_t size_ = 0;
};

// A name read as "<base>_<n>", the form of an item's name: n in decimal as
// Digits writes it, without a leading zero.
struct SuffixForm {
    std::string_view Base;
    int Number = 0;
};

std::optional<SuffixForm> SplitSuffix(std::string_view name) {
    // The digits at the end, then the "_" before them; most names fail at once.
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    if (start == name.size() || start == 0 || name[start - 1] != '_')
        return std::nullopt;
    const std::size_t underscore = start - 1;
    const std::string_view digits = name.substr(start);
    if (digits.size() > 5 || (digits[0] == '0' && digits.size() > 1))
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return SuffixForm{name.substr(0, underscore), number};
}

bool IsProcedureLike(std::string_view name) {
    return name.starts_with("f_");
}

// The names given so far: the widgets' and uil's reserved ones, found by hash
// in an open-addressing table of their places, never more than half full. A
// widget's "f_<name>" and items' names are not kept: their spelling says whose
// they would be, so they are checked through the name they come from. A
// large layout thus costs a look-up or two per widget, mostly in one slot.
class TakenNames {
  public:
    TakenNames(const std::vector<std::string>& names, const std::vector<Int16>& items,
               std::span<const std::string_view> fixed)
        : names_(names), items_(items), fixed_(fixed),
          slots_(std::bit_ceil(std::max<std::size_t>(2 * (names.size() + fixed.size()), 16))),
          bases_(slots_.size() * 4) {
        for (std::size_t i = 0; i < fixed_.size(); ++i)
            Insert(fixed_[i], Hash(fixed_[i]), FixedPlace(i));
    }

    // Whether a widget of `items` items may take the name; `hash` is the name's.
    bool IsFree(std::string_view name, std::uint32_t hash, Int16 items) const {
        if (Find(name, hash))
            return false;
        const std::optional<SuffixForm> suffixed = SplitSuffix(name);
        if (suffixed && IsItemOf(suffixed->Base, suffixed->Number))
            return false;
        if (IsProcedureLike(name)) {
            // The name may be another widget's procedure, or an item of it its item's.
            if (IsWidget(Find(name.substr(2))))
                return false;
            for (Int16 item = 0; item < items; ++item)
                if (IsWidget(Find(Spelt(name.substr(2), item))))
                    return false;
        }
        if (procedureLikeNames_) {
            // Its procedure may be a name or item taken.
            if (Find(Spelt("f_", name)))
                return false;
            if (suffixed && IsItemOf(Spelt("f_", suffixed->Base), suffixed->Number))
                return false;
        }
        if (items > 0 && MayBeBase(hash))
            for (Int16 item = 0; item < items; ++item)
                if (Find(Spelt(name, item)))
                    return false;
        return true;
    }

    // Takes the name at `place` in the list, its items as many as the list says.
    void Take(std::uint32_t place, std::uint32_t hash) {
        const std::string& name = names_[place];
        Insert(name, hash, place);
        procedureLikeNames_ = procedureLikeNames_ || IsProcedureLike(name);
    }
    // The widget whose name it is, if any.
    std::optional<std::uint32_t> HolderOf(std::string_view name, std::uint32_t hash) const {
        const auto place = Find(name, hash);
        return IsWidget(place) ? place : std::nullopt;
    }
    void Prefetch(std::uint32_t hash) const { __builtin_prefetch(&slots_[hash & Mask()]); }

  private:
    static constexpr std::uint32_t Empty = UINT32_MAX;
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = Empty;
    };

    std::uint32_t FixedPlace(std::size_t i) const {
        return static_cast<std::uint32_t>(Empty - 1 - i);
    }
    bool IsWidget(std::optional<std::uint32_t> place) const {
        return place && *place < Empty - fixed_.size() - 1;
    }
    std::string_view Spell(std::uint32_t place) const {
        return place < Empty - fixed_.size() - 1 ? std::string_view(names_[place])
                                                 : fixed_[Empty - 1 - place];
    }

    std::optional<std::uint32_t> Find(std::string_view name) const {
        return Find(name, Hash(name));
    }
    std::optional<std::uint32_t> Find(std::string_view name, std::uint32_t hash) const {
        for (std::size_t at = hash & Mask(); slots_[at].place != Empty; at = (at + 1) & Mask())
            if (slots_[at].hash == hash && Spell(slots_[at].place) == name)
                return slots_[at].place;
        return std::nullopt;
    }
    void Insert(std::string_view name, std::uint32_t hash, std::uint32_t place) {
        std::size_t at = hash & Mask();
        while (slots_[at].place != Empty)
            at = (at + 1) & Mask();
        slots_[at] = {hash, place};
        // A name of the suffix form may be an item's of a later widget named as its base.
        if (const auto suffixed = SplitSuffix(name))
            bases_[Hash(suffixed->Base) & (bases_.size() - 1)] = true;
    }

    bool IsItemOf(std::string_view base, int item) const {
        const auto place = Find(base);
        return IsWidget(place) && item < items_[*place];
    }
    bool MayBeBase(std::uint32_t hash) const { return bases_[hash & (bases_.size() - 1)]; }

    std::size_t Mask() const { return slots_.size() - 1; }

    const std::vector<std::string>& names_;
    const std::vector<Int16>& items_;
    std::span<const std::string_view> fixed_;
    std::vector<Slot> slots_;
    // The bases of names taken of the suffix form, one bit per hash: a clear
    // bit says no item of a widget so named is taken already.
    std::vector<bool> bases_;
    bool procedureLikeNames_ = false;
};

// The text as a name's body: an identifier body that starts with no digit,
// cut to `room` characters.
std::string Body(std::string_view text, std::size_t room) {
    std::string body = IdentifierBody(text.substr(0, room));
    if (body.front() >= '0' && body.front() <= '9') {
        body.insert(body.begin(), '_');
        body.resize(std::min(body.size(), room));
    }
    return body;
}

// The room a widget's name leaves its items' "_<n>".
std::size_t NameRoom(Int16 items) {
    char digits[MostDigits];
    const std::size_t itemSuffix = items > 0 ? 1 + Digits(items - 1, digits) : 0;
    return std::min(MostWidgetNameLength, MostUilNameLength - itemSuffix);
}

constexpr std::size_t PrefetchAhead = 16;

} // namespace

std::vector<std::string> ResourceNames(const WidgetList& widgets, Int16 textHeight) {
    // Every widget's items, body and its hash first; each body then stays or
    // gets a suffix, in list order, its table slot asked for a few widgets ahead.
    std::vector<Int16> items;
    items.reserve(widgets.Count());
    for (const Build& widget : widgets.All())
        items.push_back(IsItemList(widget) ? std::max<Int16>(ItemCount(widget, textHeight), 0) : 0);
    std::vector<std::string> names;
    names.reserve(widgets.Count());
    std::vector<std::uint32_t> hashes;
    hashes.reserve(widgets.Count());
    for (std::size_t i = 0; i < widgets.Count(); ++i) {
        names.push_back(Body(widgets[i].Text, NameRoom(items[i])));
        hashes.push_back(Hash(names.back()));
    }
    std::vector<std::string_view> fixed(UilReservedNames().begin(), UilReservedNames().end());
    fixed.insert(fixed.end(), {UilModuleName, UilDialogName, UilCallbackTableName});
    TakenNames taken(names, items, fixed);
    // The next suffix to try for a body that was taken, by the body and the
    // number of items (which decide which names a suffix would take): every one
    // below it was refused when last tried and stays so, as names are only ever
    // taken, so repeated texts cost a try each. A body some widget of as many
    // items holds keeps it by that widget's place, any other by its text.
    std::vector<int> nextSuffixOfHolder(names.size(), 2);
    std::unordered_map<std::string, int> nextSuffix;
    for (std::uint32_t place = 0; place < names.size(); ++place) {
        if (place + PrefetchAhead < hashes.size())
            taken.Prefetch(hashes[place + PrefetchAhead]);
        std::string& name = names[place];
        if (!taken.IsFree(name, hashes[place], items[place])) {
            const std::size_t room = NameRoom(items[place]);
            char body[MostUilNameLength];
            const std::size_t bodyLength = name.copy(body, sizeof body);
            const auto holder = taken.HolderOf(name, hashes[place]);
            char digits[MostDigits];
            int& suffix = [&]() -> int& {
                if (holder && items[*holder] == items[place])
                    return nextSuffixOfHolder[*holder];
                std::string key = name + '/';
                key.append(digits, Digits(items[place], digits));
                return nextSuffix.try_emplace(std::move(key), 2).first->second;
            }();
            do {
                const std::size_t length = Digits(suffix++, digits);
                name.assign(body, std::min(bodyLength, room - length - 1));
                name += '_';
                name.append(digits, length);
                hashes[place] = Hash(name);
            } while (!taken.IsFree(name, hashes[place], items[place]));
        }
        taken.Take(place, hashes[place]);
    }
    return names;
}

} // namespace vorlentia
