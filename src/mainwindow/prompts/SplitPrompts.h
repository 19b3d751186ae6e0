#pragma once

class PromptHost;
class TableView;

// The split chain: how to split (by a delimiter or by character indexes), then the delimiter
// or the indexes, on the table the chain was opened for (the pane's current one when null).
// Horizontally the rest of the row stays or moves right.
bool askSplit(PromptHost& host, TableView* table, bool horizontal, bool move_rest_of_row);

