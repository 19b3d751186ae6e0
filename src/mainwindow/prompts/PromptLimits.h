#pragma once

namespace promptlimits {

// The most a number prompt takes for a size or count that the settings page also edits (widths
// and heights, the text size, the read-only query's file size): the page's own bound, so a value
// has one range whichever way it is typed. It also keeps a width or height within the largest
// line a header draws (1048575 pixels): a header ignores a larger one.
constexpr int kMaxTypedSetting = 1'000'000;

} // namespace promptlimits
