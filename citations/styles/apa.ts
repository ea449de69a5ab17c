// APA 7: author-date citations and reference-list entries.
import { responsible } from "../persons";
import type { Person, Source } from "../sourceRecord";
import { doiLink, finalStop, formatLocator, pageRange, publisherOf, shortTitle, yearOrNoDate } from "./fields";
import { etAl, familyList, initialsFirst, invertedInitials, joinLast, personList } from "./names";
import { RunList, type StyledRun } from "./runs";
import type { Wording } from "./wording";

/** "Rossi, M., & Bianchi, L."; a list that goes on ends "…, Bianchi, L., et al." without the ampersand. */
function authorNames(persons: readonly Person[]): string {
  const { named, more } = personList(persons);
  return more ? etAl(named.map(invertedInitials).join(", "), true, ", ") : joinLast(named.map(invertedInitials), ", & ");
}

/** "C. Neri & Z. Galli" */
function editorNames(persons: readonly Person[]): string {
  const { named, more } = personList(persons);
  return more ? etAl(named.map(initialsFirst).join(", "), true) : joinLast(named.map(initialsFirst), " & ");
}

export function apaEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  const { persons, edited } = responsible(s);
  const names = authorNames(persons);
  if (names) out.add(`${finalStop(edited ? `${names} (${w.Label("editedBy")})` : names)} `);
  out.add(`(${yearOrNoDate(s, w)}). `);
  const title = s.title.trim();
  const container = s.container.trim();
  const pages = pageRange(s.pages);
  switch (s.type) {
    case "article":
      if (title) out.add(`${finalStop(title)} `);
      out.italic(container);
      if (s.volume.trim()) (container ? out.add(", ") : out.gap()).italic(s.volume.trim());
      if (s.issue.trim()) (s.volume.trim() ? out : container ? out.add(", ") : out.gap()).add(`(${s.issue.trim()})`);
      // Pages follow the journal's details with a comma; with none of them, the title.
      if (pages) (container || s.volume.trim() || s.issue.trim() ? out.add(", ") : out.gap()).add(pages);
      out.stop();
      break;
    case "chapter": {
      if (title) out.add(`${finalStop(title)} `);
      const editors = editorNames(s.editors);
      if (editors || container) {
        out.add("In ");
        if (editors) out.add(`${editors} (${w.Label("editedBy")})${container ? ", " : ""}`);
        out.italic(container);
      }
      if (pages) out.gap().add(`(pp. ${pages})`);
      out.stop();
      if (publisherOf(s)) out.add(` ${finalStop(publisherOf(s))}`);
      break;
    }
    case "thesis":
      out.italic(title);
      out.add(`${title ? " " : ""}[${[w.Label("thesis"), s.institution.trim()].filter((x) => x !== "").join(", ")}].`);
      break;
    case "web":
      if (title) out.italic(finalStop(title));
      if (container) out.gap().add(finalStop(container));
      break;
    default: {
      out.italic(title);
      // "(A cura di C. Neri; 2ª ed.)": a book's editors besides its authors, then its edition.
      const credits = [
        !edited && editorNames(s.editors) ? `${w.Label("editedBy")} ${editorNames(s.editors)}` : "",
        s.edition.trim() ? w.edition(s.edition) : "",
      ].filter((x) => x !== "");
      if (credits.length > 0) out.gap().add(`(${credits.join("; ")})`);
      out.stop();
      if (publisherOf(s)) out.add(` ${finalStop(publisherOf(s))}`);
    }
  }
  out.trimEnd();
  if (s.doi.trim()) out.add(` ${doiLink(s.doi)}`);
  else if (s.url.trim()) out.add(` ${s.url.trim()}`);
  return out.done();
}

/** "(Rossi & Bianchi, 2020, pp. 23–25)"; ISO 690 differs only in its conjunction. */
export function authorDateInText(s: Source, locator: string, w: Wording, conjunction: string): StyledRun[] {
  const lead = familyList(responsible(s).persons, 3, conjunction) || shortTitle(s.title);
  const parts = [lead, yearOrNoDate(s, w), formatLocator(locator, true, w)].filter((x) => x !== "");
  return [{ t: `(${parts.join(", ")})`, i: false }];
}

export function apaInText(s: Source, locator: string, w: Wording): StyledRun[] {
  return authorDateInText(s, locator, w, "&");
}
