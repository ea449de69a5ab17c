import type { OutlineEntry } from "../../core/derived";

/** The symbol of a bookmark, the same on the toolbar button and in the texts that point to it. */
export const BOOKMARK_SYMBOL = "🔖";

/** The icon of an outline entry; subsections have their own, so the tree reads at a glance. */
export function targetIcon(entry: OutlineEntry): string {
  switch (entry.kind) {
    case "chapter":
      return "📖";
    case "section":
      return entry.level === 3 ? "↳" : "§";
    case "figure":
      return "🖼";
    case "anchor":
      return BOOKMARK_SYMBOL;
  }
}
