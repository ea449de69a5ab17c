// The Italian humanities style, the default: full notes, short notes, Ivi and
// Ibidem, and the bibliography in the order surname, name.
import type { Source } from "../sourceRecord";
import { formatLocator, pageRange, publisherPlaceYear, yearOrNoDate } from "./fields";
import { initialsFirst, inverted } from "./names";
import { RunList, type StyledRun } from "./runs";
import { shortNote } from "./shortNote";
import type { NoteForm } from "./styleTable";
import type { Wording } from "./wording";

/** «Title», in C. Neri, S. Galli (a cura di), *Volume* — the opening of a chapter in notes and bibliography. */
function chapterOpening(out: RunList, s: Source, w: Wording): void {
  out.add(`${w.quote(s.title.trim())}, ${w.label("in")} `);
  if (s.editors.length > 0) out.add(`${s.editors.map(initialsFirst).join(", ")} (${w.label("editedBy")}), `);
  out.italic(s.container.trim());
}

/** «Title», in *Journal*, 12, 3 (2020), pp. 45–67 */
function articleBody(out: RunList, s: Source, w: Wording): void {
  out.add(`${w.quote(s.title.trim())}, ${w.label("in")} `).italic(s.container.trim());
  if (s.volume.trim()) out.add(`, ${s.volume.trim()}`);
  if (s.issue.trim()) out.add(`, ${s.issue.trim()}`);
  out.add(` (${yearOrNoDate(s, w)})`);
  const pages = pageRange(s.pages);
  if (pages) out.add(`, pp. ${pages}`);
}

function webBody(out: RunList, s: Source, w: Wording, withYear: boolean): void {
  out.italic(s.title.trim());
  const parts = [s.container, withYear ? s.year : "", s.url].map((p) => p.trim()).filter((p) => p !== "");
  if (parts.length > 0) out.add(`${out.lastChar() ? ", " : ""}${parts.join(", ")}`);
  if (s.accessed.trim()) out.gap().add(`(${w.label("accessed")} ${w.date(s.accessed)})`);
}

/** ", Einaudi, Torino 1958" when any of the three is known. */
function addPublication(out: RunList, s: Source): boolean {
  const publication = publisherPlaceYear(s);
  if (publication) out.add(`, ${publication}`);
  return publication !== "";
}

export function umanisticoEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  if (s.authors.length > 0) out.add(`${s.authors.map(inverted).join(", ")}, `);
  switch (s.type) {
    case "article":
      articleBody(out, s, w);
      break;
    case "chapter": {
      chapterOpening(out, s, w);
      addPublication(out, s);
      const pages = pageRange(s.pages);
      if (pages) out.add(`, pp. ${pages}`);
      break;
    }
    case "web":
      webBody(out, s, w, true);
      break;
    case "thesis":
      out.italic(s.title.trim());
      out.add(`, ${[w.label("thesis"), s.institution.trim(), yearOrNoDate(s, w)].filter((x) => x !== "").join(", ")}`);
      break;
    default:
      out.italic(s.title.trim());
      if (s.edition.trim()) out.add(`, ${w.edition(s.edition)}`);
      if (!addPublication(out, s)) out.add(`, ${w.label("noDate")}`);
  }
  return out.stop().done();
}

function fullNote(s: Source, locator: string, w: Wording): StyledRun[] {
  const out = new RunList();
  if (s.authors.length > 0) out.add(`${s.authors.map(initialsFirst).join(", ")}, `);
  const prefixed = formatLocator(locator, true, w);
  switch (s.type) {
    case "article":
      articleBody(out, s, w);
      if (prefixed) out.add(`: ${prefixed}`);
      break;
    case "chapter":
      chapterOpening(out, s, w);
      addPublication(out, s);
      if (prefixed) out.add(`, ${prefixed}`);
      break;
    case "web":
      webBody(out, s, w, false);
      break;
    default:
      out.italic(s.title.trim());
      addPublication(out, s);
      if (prefixed) out.add(`, ${prefixed}`);
  }
  return out.stop().done();
}

export function umanisticoNote(s: Source, locator: string, form: NoteForm, w: Wording): StyledRun[] {
  const prefixed = formatLocator(locator, true, w);
  switch (form) {
    case "ibidem": {
      const word = w.label("ibidem");
      return [{ t: word.endsWith(".") ? word : `${word}.`, i: true }];
    }
    case "ivi":
      return new RunList().italic(w.label("ivi")).add(prefixed ? `, ${prefixed}` : "").stop().done();
    case "short":
      return shortNote(s, prefixed, w);
    default:
      return fullNote(s, locator, w);
  }
}
