#include "data/CutBetweenTags.h"

#include <algorithm>

namespace quorrin {

namespace {

// The text while cuts are being made: a settled head, edited in place, followed by the part of
// the original text that no cut has reached yet. Positions count from the head's start. Each
// cut only rewrites the head's short tail, so the whole operation stays linear.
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

    // Replaces the text in [from, to) by replacement.
    void Replace(size_t from, size_t to, std::string_view replacement)
    {
        if (from > head_.size()) Settle(from - head_.size());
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
    void Settle(size_t count)
    {
        head_ += rest_.substr(0, count);
        rest_.remove_prefix(count);
    }

    std::string head_;
    std::string_view rest_;
};

}  // namespace

std::string CutBetweenTags(std::string_view text, std::string_view opening,
                           std::string_view closing, std::string_view replacement)
{
    if (opening.empty() || closing.empty()) return std::string(text);
    SplicedText spliced(text);
    size_t searchFrom = 0;
    for (;;) {
        const size_t open = spliced.Find(opening, searchFrom);
        if (open == std::string::npos) break;
        const size_t close = spliced.Find(closing, open + 1 > closing.size() ? open + 1 - closing.size() : 0);
        if (close == std::string::npos) break;
        spliced.Replace(open, close + closing.size(), replacement);
        // Nothing before the cut held a whole opening marker, so the next one can start at most
        // one marker length before the replacement.
        searchFrom = open + 1 > opening.size() ? open + 1 - opening.size() : 0;
    }
    return std::move(spliced).Release();
}

}  // namespace quorrin
