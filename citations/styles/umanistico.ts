// The Italian humanities style, the default: full notes, short notes, Ivi and
// Ibidem, and the bibliography in the order surname, name. Its parts are joined
// by commas, so each part is added after `comma()` and a missing one leaves none.
import { responsible } from "../persons";
import type { Person, Source } from "../sourceRecord";
import { formatLocator, pageRange, publisherPlaceYear, yearOrNoDate } from "./fields";
import { etAl, initialsFirst, inverted, personList } from "./names";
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

/** "C. Neri, Z. Galli (a cura di)": editors as the style writes them, or "" for none. */
function editorsCredit(editors: readonly Person[], w: Wording): string {
  const { named, more } = personList(editors);
  return named.length > 0 ? `${etAl(named.map(initialsFirst).join(", "), more)} (${w.label("editedBy")})` : "";
}

/** in C. Neri, S. Galli (a cura di), *Volume* — where a chapter or an article appeared; nothing when that is unknown. */
function appearedIn(out: RunList, container: string, editors: string, w: Wording): void {
  const volume = container.trim();
  if (!volume && !editors) return;
  out.comma().add(`${w.label("in")} `);
  if (editors) out.add(volume ? `${editors}, ` : editors);
  out.italic(volume);
}

/** «Title», in *Journal*, 12, 3 (2020), pp. 45–67 */
function articleBody(out: RunList, s: Source, w: Wording): void {
  quotedTitle(out, s, w);
  appearedIn(out, s.container, "", w);
  addIf(out, s.volume);
  addIf(out, s.issue);
  out.gap().add(`(${yearOrNoDate(s, w)})`);
  const pages = pageRange(s.pages);
  if (pages) out.comma().add(`pp. ${pages}`);
}

function webBody(out: RunList, s: Source, w: Wording, withYear: boolean): void {
  addIf(out, s.title, true);
  addIf(out, s.container);
  if (withYear) addIf(out, s.year);
  addIf(out, s.url);
  if (s.accessed.trim()) out.gap().add(`(${w.label("accessed")} ${w.date(s.accessed)})`);
}

/** Authors (or, for an edited volume, its editors with "a cura di") in the given form. */
function authorsFirst(out: RunList, s: Source, form: (p: Person) => string, w: Wording): void {
  const { persons, edited } = responsible(s);
  const { named, more } = personList(persons);
  if (named.length === 0) return;
  out.add(etAl(named.map(form).join(", "), more));
  if (edited) out.add(` (${w.label("editedBy")})`);
}

/** A book's editors besides its authors: ", a cura di C. Neri". */
function alsoEdited(out: RunList, s: Source, w: Wording): void {
  if (responsible(s).edited) return;
  const { named, more } = personList(s.editors);
  if (named.length > 0) addIf(out, `${w.label("editedBy")} ${etAl(named.map(initialsFirst).join(", "), more)}`);
}

function thesisBody(out: RunList, s: Source, w: Wording): void {
  addIf(out, s.title, true);
  addIf(out, w.label("thesis"));
  addIf(out, s.institution);
  addIf(out, yearOrNoDate(s, w));
}

export function umanisticoEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  authorsFirst(out, s, inverted, w);
  switch (s.type) {
    case "article":
      articleBody(out, s, w);
      break;
    case "chapter": {
      quotedTitle(out, s, w);
      appearedIn(out, s.container, editorsCredit(s.editors, w), w);
      addIf(out, publisherPlaceYear(s));
      const pages = pageRange(s.pages);
      if (pages) out.comma().add(`pp. ${pages}`);
      break;
    }
    case "web":
      webBody(out, s, w, true);
      break;
    case "thesis":
      thesisBody(out, s, w);
      break;
    default:
      addIf(out, s.title, true);
      alsoEdited(out, s, w);
      if (s.edition.trim()) addIf(out, w.edition(s.edition));
      addIf(out, publisherPlaceYear(s) || w.label("noDate"));
  }
  return out.stop().done();
}

function fullNote(s: Source, locator: string, w: Wording): StyledRun[] {
  const out = new RunList();
  authorsFirst(out, s, initialsFirst, w);
  const prefixed = formatLocator(locator, true, w);
  switch (s.type) {
    case "article":
      articleBody(out, s, w);
      if (prefixed) out.add(`: ${prefixed}`);
      break;
    case "chapter":
      quotedTitle(out, s, w);
      appearedIn(out, s.container, editorsCredit(s.editors, w), w);
      addIf(out, publisherPlaceYear(s));
      addIf(out, prefixed);
      break;
    case "web":
      webBody(out, s, w, false);
      break;
    case "thesis":
      // A thesis is no published book: where it was written stands for the publisher.
      thesisBody(out, s, w);
      addIf(out, prefixed);
      break;
    default:
      addIf(out, s.title, true);
      alsoEdited(out, s, w);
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
