// Chicago notes and bibliography: full notes, short notes and "Ibid.".
import type { Source } from "../sourceRecord";
import { doiLink, finalStop, formatLocator, pageRange, placePublisher, yearOrNoDate } from "./fields";
import { inverted, joinLast, natural } from "./names";
import { RunList, type StyledRun } from "./runs";
import { shortNote } from "./shortNote";
import type { NoteForm } from "./styleTable";
import type { Wording } from "./wording";

function bibliographyAuthors(s: Source, w: Wording): string {
  const [first, ...others] = s.authors;
  if (!first) return "";
  const and = w.label("and");
  if (others.length === 0) return inverted(first);
  if (others.length === 1) return `${inverted(first)} ${and} ${natural(others[0]!)}`;
  const rest = others.map(natural);
  return `${inverted(first)}, ${rest.slice(0, -1).join(", ")}, ${and} ${rest[rest.length - 1]}`;
}

function editorsNatural(s: Source, w: Wording): string {
  return joinLast(s.editors.map(natural), ` ${w.label("and")} `);
}

export function chicagoEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  const names = bibliographyAuthors(s, w);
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
      if (s.issue.trim()) out.add(`, n. ${s.issue.trim()}`);
      out.gap().add(`(${yearOrNoDate(s, w)})`);
      if (pages) out.add(`: ${pages}`);
      out.stop();
      break;
    case "chapter":
      if (title) out.add(w.quote(finalStop(title)));
      out.gap().add(`${w.Label("in")} `).italic(container);
      if (s.editors.length > 0) out.add(`, ${w.label("editedBy")} ${editorsNatural(s, w)}`);
      if (pages) out.add(`, ${pages}`);
      out.stop();
      if (where) out.gap().add(`${where},`);
      out.gap().add(yearOrNoDate(s, w)).stop();
      break;
    case "web":
      if (title) out.add(w.quote(finalStop(title)));
      if (container) out.gap().add(finalStop(container));
      if (s.accessed.trim()) out.gap().add(`${w.Label("accessed")} ${w.date(s.accessed)}.`);
      if (s.url.trim()) out.gap().add(`${s.url.trim()}.`);
      return out.done();
    default:
      if (title) out.italic(finalStop(title));
      if (where) out.gap().add(`${where},`);
      out.gap().add(yearOrNoDate(s, w)).stop();
  }
  if (s.doi.trim()) out.add(` ${doiLink(s.doi)}.`);
  return out.done();
}

function fullNote(s: Source, locator: string, w: Wording): StyledRun[] {
  const out = new RunList();
  if (s.authors.length > 0) out.add(joinLast(s.authors.map(natural), ` ${w.label("and")} `));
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
    default:
      if (s.type === "chapter") {
        if (quoted) out.comma().add(quoted);
        out.comma().add(`${w.label("in")} `).italic(container);
      } else if (title) {
        out.comma().italic(title);
      }
      out.gap().add(`(${[placePublisher(s), yearOrNoDate(s, w)].filter((x) => x !== "").join(", ")})`);
      if (bare) out.add(`, ${bare}`);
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
