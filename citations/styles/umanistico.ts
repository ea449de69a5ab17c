// The Italian humanities style, the default: full notes, short notes, Ivi and
// Ibidem, and the bibliography in the order surname, name. Its parts are joined
// by commas, so each part is added after `comma()` and a missing one leaves none.
import type { Source } from "../sourceRecord";
import { formatLocator, pageRange, publisherPlaceYear, yearOrNoDate } from "./fields";
import { initialsFirst, inverted } from "./names";
import { RunList, type StyledRun } from "./runs";
import { shortNote } from "./shortNote";
import type { NoteForm } from "./styleTable";
import type { Wording } from "./wording";

function addIf(out: RunList, text: string, italic = false): void {
  const trimmed = text.trim();
  if (trimmed) out.comma().add(trimmed, italic);
}

function quotedTitle(out: RunList, s: Source, w: Wording): void {
  if (s.title.trim()) out.comma().add(w.quote(s.title.trim()));
}

/** «Title», in C. Neri, S. Galli (a cura di), *Volume* — the opening of a chapter in notes and bibliography. */
function chapterOpening(out: RunList, s: Source, w: Wording): void {
  quotedTitle(out, s, w);
  out.comma().add(`${w.label("in")} `);
  if (s.editors.length > 0) out.add(`${s.editors.map(initialsFirst).join(", ")} (${w.label("editedBy")}), `);
  out.italic(s.container.trim());
}

/** «Title», in *Journal*, 12, 3 (2020), pp. 45–67 */
function articleBody(out: RunList, s: Source, w: Wording): void {
  quotedTitle(out, s, w);
  out.comma().add(`${w.label("in")} `).italic(s.container.trim());
  addIf(out, s.volume);
  addIf(out, s.issue);
  out.add(` (${yearOrNoDate(s, w)})`);
  const pages = pageRange(s.pages);
  if (pages) out.add(`, pp. ${pages}`);
}

function webBody(out: RunList, s: Source, w: Wording, withYear: boolean): void {
  addIf(out, s.title, true);
  addIf(out, s.container);
  if (withYear) addIf(out, s.year);
  addIf(out, s.url);
  if (s.accessed.trim()) out.gap().add(`(${w.label("accessed")} ${w.date(s.accessed)})`);
}

function authorsFirst(out: RunList, s: Source, form: (p: Source["authors"][number]) => string): void {
  if (s.authors.length > 0) out.add(s.authors.map(form).join(", "));
}

export function umanisticoEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  authorsFirst(out, s, inverted);
  switch (s.type) {
    case "article":
      articleBody(out, s, w);
      break;
    case "chapter": {
      chapterOpening(out, s, w);
      addIf(out, publisherPlaceYear(s));
      const pages = pageRange(s.pages);
      if (pages) out.add(`, pp. ${pages}`);
      break;
    }
    case "web":
      webBody(out, s, w, true);
      break;
    case "thesis":
      addIf(out, s.title, true);
      addIf(out, w.label("thesis"));
      addIf(out, s.institution);
      addIf(out, yearOrNoDate(s, w));
      break;
    default:
      addIf(out, s.title, true);
      if (s.edition.trim()) addIf(out, w.edition(s.edition));
      addIf(out, publisherPlaceYear(s) || w.label("noDate"));
  }
  return out.stop().done();
}

function fullNote(s: Source, locator: string, w: Wording): StyledRun[] {
  const out = new RunList();
  authorsFirst(out, s, initialsFirst);
  const prefixed = formatLocator(locator, true, w);
  switch (s.type) {
    case "article":
      articleBody(out, s, w);
      if (prefixed) out.add(`: ${prefixed}`);
      break;
    case "chapter":
      chapterOpening(out, s, w);
      addIf(out, publisherPlaceYear(s));
      addIf(out, prefixed);
      break;
    case "web":
      webBody(out, s, w, false);
      break;
    default:
      addIf(out, s.title, true);
      addIf(out, publisherPlaceYear(s));
      addIf(out, prefixed);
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
