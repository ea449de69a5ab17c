// What the cross-reference dialog lists: outline entries of one kind (or all),
// found by label and title together, so a search for "2.1" meets the sections
// and figures of 2.1 alike.
import type { OutlineEntry, OutlineKind } from "../../core/derived";

export type TargetFilter = "all" | OutlineKind;

export const TARGET_FILTERS: readonly TargetFilter[] = ["all", "chapter", "section", "figure", "anchor"];

export function filterTargets(list: readonly OutlineEntry[], filter: TargetFilter, query: string): OutlineEntry[] {
  const needle = query.trim().toLowerCase();
  return list.filter(
    (entry) =>
      (filter === "all" || entry.kind === filter) &&
      (needle === "" || `${entry.label} ${entry.title}`.toLowerCase().includes(needle)),
  );
}
