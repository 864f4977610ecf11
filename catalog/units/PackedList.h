// SPDX-License-Identifier: MIT
// Constant lists whose texts sit in one character pool of their own, addressed by
// offsets. Such a list holds no pointer, so the loader of a position-independent
// program has nothing to relocate in it: it stays a read-only page of the file, not a
// private copy written at every start, and a one-shot mervalo-cli touches only the
// pages it reads. Each row reads back as the plain record (UnitRecord, MultipleEntry,
// ...), whose string_views point into the pool.
//
// The lists are written as ordinary constexpr arrays of records; `kPacked<kArray>`
// is the packed copy, made at compile time, and the array itself is never emitted.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

namespace mervalo {

/// A text of a packed list: where it starts in the list's pool, and its length.
struct PoolText {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    constexpr std::string_view In(const char* pool) const { return {pool + offset, size}; }
};

/// How one kind of record is packed; specialised beside each record type with
///   using Row = ...;                                  // the stored form, no pointers
///   static constexpr std::array<std::string_view, K> Texts(const Record&);
///   static constexpr Row Store(const Record&, const std::array<PoolText, K>&);
///   static constexpr Record Load(const Row&, const char* pool);
template <class Record>
struct Packing;

template <class Record, std::size_t N, std::size_t PoolSize>
struct PackedTable {
    std::array<typename Packing<Record>::Row, N> rows{};
    std::array<char, PoolSize == 0 ? 1 : PoolSize> pool{};
};

/// A read-only view of a packed table: random access, rows by value.
template <class Record>
class PackedList {
public:
    using Row = typename Packing<Record>::Row;

    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using reference = Record;
        using pointer = void;

        constexpr iterator() = default;
        constexpr iterator(const Row* rows, const char* pool, std::ptrdiff_t i)
            : rows_(rows), pool_(pool), i_(i) {}
        constexpr Record operator*() const { return Packing<Record>::Load(rows_[i_], pool_); }
        constexpr Record operator[](difference_type n) const { return *(*this + n); }
        constexpr iterator& operator++() { return ++i_, *this; }
        constexpr iterator operator++(int) { return {rows_, pool_, i_++}; }
        constexpr iterator& operator--() { return --i_, *this; }
        constexpr iterator operator--(int) { return {rows_, pool_, i_--}; }
        constexpr iterator& operator+=(difference_type n) { return i_ += n, *this; }
        constexpr iterator& operator-=(difference_type n) { return i_ -= n, *this; }
        friend constexpr iterator operator+(iterator it, difference_type n) { return it += n; }
        friend constexpr iterator operator+(difference_type n, iterator it) { return it += n; }
        friend constexpr iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend constexpr difference_type operator-(iterator a, iterator b) { return a.i_ - b.i_; }
        friend constexpr bool operator==(iterator a, iterator b) { return a.i_ == b.i_; }
        friend constexpr auto operator<=>(iterator a, iterator b) { return a.i_ <=> b.i_; }

    private:
        // The table's own addresses, not the view's: an iterator outlives the view
        // it came from, as a span's does.
        const Row* rows_ = nullptr;
        const char* pool_ = nullptr;
        std::ptrdiff_t i_ = 0;
    };
    using const_iterator = iterator;
    using value_type = Record;
    using size_type = std::size_t;

    constexpr PackedList() = default;
    template <std::size_t N, std::size_t P>
    constexpr PackedList(const PackedTable<Record, N, P>& table)  // NOLINT: a view of it
        : rows_(table.rows.data()), pool_(table.pool.data()), size_(N) {}

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr Record operator[](std::size_t i) const { return Packing<Record>::Load(rows_[i], pool_); }
    constexpr Record front() const { return (*this)[0]; }
    constexpr Record back() const { return (*this)[size_ - 1]; }
    constexpr iterator begin() const { return {rows_, pool_, 0}; }
    constexpr iterator end() const { return {rows_, pool_, static_cast<std::ptrdiff_t>(size_)}; }

private:
    const Row* rows_ = nullptr;
    const char* pool_ = nullptr;
    std::size_t size_ = 0;
};

namespace packed_detail {

template <class Record, std::size_t N>
consteval std::size_t PoolSize(const Record (&source)[N]) {
    std::size_t total = 0;
    for (const Record& r : source)
        for (std::string_view text : Packing<Record>::Texts(r)) total += text.size();
    return total;
}

template <class Record, std::size_t N, std::size_t P>
consteval PackedTable<Record, N, P> Pack(const Record (&source)[N]) {
    PackedTable<Record, N, P> table{};
    std::uint32_t used = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const auto texts = Packing<Record>::Texts(source[i]);
        std::array<PoolText, std::tuple_size_v<decltype(texts)>> at{};
        for (std::size_t k = 0; k < texts.size(); ++k) {
            at[k] = {used, static_cast<std::uint32_t>(texts[k].size())};
            for (char c : texts[k]) table.pool[used++] = c;
        }
        table.rows[i] = Packing<Record>::Store(source[i], at);
    }
    return table;
}

}  // namespace packed_detail

/// The packed copy of a constexpr array of records.
template <const auto& Source>
inline constexpr auto kPacked =
    packed_detail::Pack<std::remove_cvref_t<decltype(Source[0])>, std::size(Source),
                        packed_detail::PoolSize(Source)>(Source);

}  // namespace mervalo
