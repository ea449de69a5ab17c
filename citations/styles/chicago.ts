// Chicago notes and bibliography: full notes, short notes and "Ibid.".
import { responsible } from "../persons";
import type { Person, Source } from "../sourceRecord";
import { doiLink, finalStop, formatLocator, pageRange, placePublisher, yearOrNoDate } from "./fields";
import { etAl, inverted, joinLast, natural, personList } from "./names";
import { RunList, type StyledRun } from "./runs";
import { shortNote } from "./shortNote";
import type { NoteForm } from "./styleTable";
import type { Wording } from "./wording";

/** "Rossi, Mario, Luca Bianchi, e Carlo Neri": the first inverted, the others natural. */
function bibliographyNames(persons: readonly Person[], w: Wording): string {
  const { named, more } = personList(persons);
  const [first, ...others] = named;
  if (!first) return "";
  const and = w.label("and");
  if (more) return [inverted(first), ...others.map(natural), "et al."].join(", ");
  if (others.length === 0) return inverted(first);
  if (others.length === 1) return `${inverted(first)} ${and} ${natural(others[0]!)}`;
  const rest = others.map(natural);
  return `${inverted(first)}, ${rest.slice(0, -1).join(", ")}, ${and} ${rest[rest.length - 1]}`;
}

/** "Carlo Neri e Zado Galli", "Carlo Neri et al.". */
function naturalNames(persons: readonly Person[], w: Wording): string {
  const { named, more } = personList(persons);
  return more ? etAl(named.map(natural).join(", "), true) : joinLast(named.map(natural), ` ${w.label("and")} `);
}

/** Who the work is by, with "(a cura di)" after the editors of an edited volume. */
function byline(s: Source, names: (persons: readonly Person[], w: Wording) => string, w: Wording): string {
  const { persons, edited } = responsible(s);
  const text = names(persons, w);
  return text && edited ? `${text} (${w.label("editedBy")})` : text;
}

/** "a cura di Carlo Neri" for a book's editors besides its authors; "" otherwise. */
function alsoEdited(s: Source, w: Wording): string {
  if (s.type === "chapter" || responsible(s).edited || personList(s.editors).named.length === 0) return "";
  return `${w.label("editedBy")} ${naturalNames(s.editors, w)}`;
}

function capitalized(text: string): string {
  return text.charAt(0).toLocaleUpperCase() + text.slice(1);
}

export function chicagoEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  const names = byline(s, bibliographyNames, w);
  if (names) out.add(`${finalStop(names)} `);
  const title = s.title.trim();
  const container = s.container.trim();
  const pages = pageRange(s.pages);
  const where = placePublisher(s);
  switch (s.type) {
    case "article":
      if (title) out.add(w.quote(finalStop(title)));
      if (container) out.gap().italic(container);
      if (s.volume.trim()) out.gap().add(s.volume.trim());
      // The issue follows the journal or volume with a comma; alone it stands after the title.
      if (s.issue.trim()) (container || s.volume.trim() ? out.add(", ") : out.gap()).add(`n. ${s.issue.trim()}`);
      out.gap().add(`(${yearOrNoDate(s, w)})`);
      if (pages) out.add(`: ${pages}`);
      out.stop();
      break;
    case "chapter": {
      if (title) out.add(w.quote(finalStop(title)));
      const editors = personList(s.editors).named.length > 0 ? `${w.label("editedBy")} ${naturalNames(s.editors, w)}` : "";
      const parts: [string, boolean][] = [];
      if (container) parts.push([`${w.Label("in")} `, false], [container, true]);
      if (editors) parts.push([parts.length > 0 ? `, ${editors}` : capitalized(editors), false]);
      if (pages) parts.push([parts.length > 0 ? `, ${pages}` : pages, false]);
      if (parts.length > 0) out.gap();
      for (const [text, italic] of parts) out.add(text, italic);
      out.stop();
      if (where) out.gap().add(`${where},`);
      out.gap().add(yearOrNoDate(s, w)).stop();
      break;
    }
    case "web":
      if (title) out.add(w.quote(finalStop(title)));
      if (container) out.gap().add(finalStop(container));
      if (s.accessed.trim()) out.gap().add(`${w.Label("accessed")} ${w.date(s.accessed)}.`);
      if (s.url.trim()) out.gap().add(`${s.url.trim()}.`);
      return out.done();
    case "thesis":
      if (title) out.italic(finalStop(title));
      out.gap().add([w.Label("thesis"), s.institution.trim(), yearOrNoDate(s, w)].filter((x) => x !== "").join(", ")).stop();
      break;
    default: {
      if (title) out.italic(finalStop(title));
      const editedBy = alsoEdited(s, w);
      if (editedBy) out.gap().add(finalStop(capitalized(editedBy)));
      if (where) out.gap().add(`${where},`);
      out.gap().add(yearOrNoDate(s, w)).stop();
    }
  }
  if (s.doi.trim()) out.add(` ${doiLink(s.doi)}.`);
  return out.done();
}

function fullNote(s: Source, locator: string, w: Wording): StyledRun[] {
  const out = new RunList();
  out.add(byline(s, naturalNames, w));
  const title = s.title.trim();
  const quoted = title ? w.quote(title) : "";
  const container = s.container.trim();
  const bare = formatLocator(locator, false, w);
  switch (s.type) {
    case "article": {
      if (quoted) out.comma().add(quoted);
      if (container) out.comma().italic(container);
      if (s.volume.trim()) out.gap().add(s.volume.trim());
      if (s.issue.trim()) out.comma().add(`n. ${s.issue.trim()}`);
      out.gap().add(`(${yearOrNoDate(s, w)})`);
      const at = bare || pageRange(s.pages);
      if (at) out.add(`: ${at}`);
      break;
    }
    case "web":
      for (const part of [quoted, container, s.url.trim()]) if (part) out.comma().add(part);
      break;
    default: {
      if (s.type === "chapter") {
        if (quoted) out.comma().add(quoted);
        if (container) out.comma().add(`${w.label("in")} `).italic(container);
      } else if (title) {
        out.comma().italic(title);
      }
      const editedBy = alsoEdited(s, w);
      if (editedBy) out.comma().add(editedBy);
      const facts = s.type === "thesis" ? [w.label("thesis"), s.institution.trim()] : [placePublisher(s)];
      out.gap().add(`(${[...facts, yearOrNoDate(s, w)].filter((x) => x !== "").join(", ")})`);
      if (bare) out.add(`, ${bare}`);
    }
  }
  return out.stop().done();
}

export function chicagoNote(s: Source, locator: string, form: NoteForm, w: Wording): StyledRun[] {
  switch (form) {
    case "ibidem":
      return [{ t: "Ibid.", i: false }];
    case "ivi": {
      const bare = formatLocator(locator, false, w);
      return [{ t: bare ? `Ibid., ${bare}.` : "Ibid.", i: false }];
    }
    case "short":
      return shortNote(s, formatLocator(locator, false, w), w);
    default:
      return fullNote(s, locator, w);
  }
}
