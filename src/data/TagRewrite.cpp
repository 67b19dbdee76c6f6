/*
 * Copies text through in one pass, replacing each stretch a rewrite claims at a "<" and copying
 * every unclaimed byte unchanged.
 */
#include "data/TagRewrite.h"

namespace quorrin {

std::string RewriteTags(std::string_view text,
                        const std::function<TagRewrite(std::string_view)>& rewrite)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t copied = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const TagRewrite tag = rewrite(text.substr(at));
        if (tag.Length == 0) continue;
        out.append(text.substr(copied, at - copied));
        out += tag.Text;
        copied = at + tag.Length;
        // The loop searches again from at + 1, so the search resumes exactly at the first byte
        // after the replaced stretch.
        at = copied - 1;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace quorrin
