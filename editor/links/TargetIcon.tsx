// Icons of the outline's kinds, drawn like the toolbar's so they show whatever
// fonts the system has; the bookmark is the very icon of the toolbar button.
import type { OutlineEntry } from "../../core/derived";
import { Icon } from "../view/icons";

const BOOK = "M10 5.5C8.5 4.3 6.5 4 4 4v11c2.5 0 4.5.3 6 1.5 1.5-1.2 3.5-1.5 6-1.5V4c-2.5 0-4.5.3-6 1.5zM10 5.5v11";
const PICTURE = "M3 4h14v12H3zM3 13.5l4-4 3.5 3.5 2-2 4.5 4.5M13 7.5h.01";

function Drawn({ d }: { d: string }) {
  return (
    <svg className="icon" viewBox="0 0 20 20" width="16" height="16" aria-hidden="true" fill="none" stroke="currentColor" strokeWidth="1.6" strokeLinecap="round" strokeLinejoin="round">
      <path d={d} />
    </svg>
  );
}

/** Subsections have their own icon, so the tree reads at a glance. */
export function TargetIcon({ entry }: { entry: OutlineEntry }) {
  switch (entry.kind) {
    case "chapter":
      return <Drawn d={BOOK} />;
    case "section":
      return <span aria-hidden="true">{entry.level === 3 ? "↳" : "§"}</span>;
    case "figure":
      return <Drawn d={PICTURE} />;
    case "anchor":
      return <Icon name="bookmark" />;
  }
}
