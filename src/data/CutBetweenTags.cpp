#include "data/CutBetweenTags.h"

#include <algorithm>
#include <vector>

namespace quorrin {

namespace {

// The text while cuts are being made: a head, edited in place, followed by the part of the
// original text that no cut has reached yet. Positions count from the head's start. Cuts only
// ever rewrite the head's short tail, so the whole operation stays linear. The head remembers
// which of its stretches replacements put in.
class SplicedText {
public:
    explicit SplicedText(std::string_view text) : rest_(text) {}

    // First occurrence of marker starting at or after from, or npos.
    size_t Find(std::string_view marker, size_t from) const
    {
        const size_t headSize = head_.size();
        if (from < headSize) {
            const size_t inHead = head_.find(marker, from);
            if (inHead != std::string::npos) return inHead;
            const size_t seamStart = std::max(from, headSize - std::min(headSize, marker.size() - 1));
            const std::string seam = head_.substr(seamStart) + std::string(rest_.substr(0, marker.size() - 1));
            const size_t acrossSeam = seam.find(marker);
            if (acrossSeam != std::string::npos) return seamStart + acrossSeam;
            from = headSize;
        }
        const size_t inRest = rest_.find(marker, from - headSize);
        return inRest == std::string_view::npos ? std::string::npos : headSize + inRest;
    }

    // True when [from, to) holds at least one character of the original text.
    bool HoldsOriginalText(size_t from, size_t to) const
    {
        if (to > head_.size()) return true;
        size_t inserted = 0;
        for (auto it = inserted_.rbegin(); it != inserted_.rend() && it->End > from; ++it) {
            const size_t begin = std::max(it->Begin, from);
            const size_t end = std::min(it->End, to);
            if (end > begin) inserted += end - begin;
        }
        return inserted < to - from;
    }

    // Replaces [from, to) by replacement.
    void Replace(size_t from, size_t to, std::string_view replacement)
    {
        if (from > head_.size()) Settle(from - head_.size());
        std::vector<Stretch> after;
        const long long shift = static_cast<long long>(replacement.size()) - static_cast<long long>(to - from);
        while (!inserted_.empty() && inserted_.back().End > from) {
            Stretch stretch = inserted_.back();
            inserted_.pop_back();
            if (stretch.End > to) after.push_back({std::max(stretch.Begin, to) + shift, stretch.End + shift});
            if (stretch.Begin < from) inserted_.push_back({stretch.Begin, from});
        }
        if (!replacement.empty()) inserted_.push_back({from, from + replacement.size()});
        inserted_.insert(inserted_.end(), after.rbegin(), after.rend());
        if (to <= head_.size()) {
            head_.replace(from, to - from, replacement);
            return;
        }
        rest_.remove_prefix(to - head_.size());
        head_.resize(from);
        head_ += replacement;
    }

    std::string Release() &&
    {
        head_ += rest_;
        return std::move(head_);
    }

private:
    struct Stretch {
        size_t Begin;
        size_t End;
    };

    void Settle(size_t count)
    {
        head_ += rest_.substr(0, count);
        rest_.remove_prefix(count);
    }

    std::string head_;
    std::string_view rest_;
    std::vector<Stretch> inserted_;  // put in by replacements, in text order
};

size_t StartBefore(size_t position, size_t markerLength)
{
    return position + 1 > markerLength ? position + 1 - markerLength : 0;
}

}  // namespace

// Every cut searches the text again from its start, replacements included; but nothing before
// the previous cut held a whole opening marker, so the search resumes one marker length before
// it. Every cut made removes at least one character of the original text, so the cuts end.
std::string CutBetweenTags(std::string_view text, std::string_view opening,
                           std::string_view closing, std::string_view replacement)
{
    if (opening.empty() || closing.empty()) return std::string(text);
    SplicedText spliced(text);
    size_t searchFrom = 0;
    for (;;) {
        const size_t open = spliced.Find(opening, searchFrom);
        if (open == std::string::npos) break;
        const size_t close = spliced.Find(closing, StartBefore(open, closing.size()));
        if (close == std::string::npos) break;
        const size_t end = close + closing.size();
        if (!spliced.HoldsOriginalText(open, end)) break;
        spliced.Replace(open, end, replacement);
        searchFrom = StartBefore(open, opening.size());
    }
    return std::move(spliced).Release();
}

}  // namespace quorrin
