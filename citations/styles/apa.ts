// APA 7: author-date citations and reference-list entries.
import type { Source } from "../sourceRecord";
import { doiLink, finalStop, formatLocator, pageRange, shortTitle, yearOrNoDate } from "./fields";
import { familyList, initialsFirst, invertedInitials, joinLast } from "./names";
import { RunList, type StyledRun } from "./runs";
import type { Wording } from "./wording";

export function apaEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  if (s.authors.length > 0) out.add(`${finalStop(joinLast(s.authors.map(invertedInitials), ", & "))} `);
  out.add(`(${yearOrNoDate(s, w)}). `);
  const title = s.title.trim();
  const container = s.container.trim();
  const pages = pageRange(s.pages);
  switch (s.type) {
    case "article":
      if (title) out.add(`${finalStop(title)} `);
      out.italic(container);
      if (s.volume.trim()) (container ? out.add(", ") : out.gap()).italic(s.volume.trim());
      if (s.issue.trim()) out.add(`(${s.issue.trim()})`);
      if (pages) out.add(`, ${pages}`);
      out.stop();
      break;
    case "chapter":
      if (title) out.add(`${finalStop(title)} `);
      out.add("In ");
      if (s.editors.length > 0) out.add(`${joinLast(s.editors.map(initialsFirst), " & ")} (${w.Label("editedBy")}), `);
      out.italic(container);
      if (pages) out.add(` (pp. ${pages})`);
      out.stop();
      if (s.publisher.trim()) out.add(` ${finalStop(s.publisher)}`);
      break;
    case "thesis":
      out.italic(title);
      out.add(`${title ? " " : ""}[${[w.Label("thesis"), s.institution.trim()].filter((x) => x !== "").join(", ")}].`);
      break;
    case "web":
      if (title) out.italic(finalStop(title));
      if (container) out.add(` ${finalStop(container)}`);
      break;
    default:
      out.italic(title);
      if (s.edition.trim()) out.add(` (${w.edition(s.edition)})`);
      out.stop();
      if (s.publisher.trim()) out.add(` ${finalStop(s.publisher)}`);
  }
  out.trimEnd();
  if (s.doi.trim()) out.add(` ${doiLink(s.doi)}`);
  else if (s.url.trim()) out.add(` ${s.url.trim()}`);
  return out.done();
}

/** "(Rossi & Bianchi, 2020, pp. 23–25)"; ISO 690 differs only in its conjunction. */
export function authorDateInText(s: Source, locator: string, w: Wording, conjunction: string): StyledRun[] {
  const lead = familyList(s.authors, 3, conjunction) || shortTitle(s.title);
  const parts = [lead, yearOrNoDate(s, w), formatLocator(locator, true, w)].filter((x) => x !== "");
  return [{ t: `(${parts.join(", ")})`, i: false }];
}

export function apaInText(s: Source, locator: string, w: Wording): StyledRun[] {
  return authorDateInText(s, locator, w, "&");
}
