// MLA 9: author-page citations and works-cited entries.
import { responsible } from "../persons";
import type { Person, Source } from "../sourceRecord";
import { doiLink, finalStop, formatLocator, pageRange, publisherOf, shortTitle, urlWithoutScheme, yearOrNoDate } from "./fields";
import { etAl, familyList, inverted, joinLast, natural, personList } from "./names";
import { RunList, type StyledRun } from "./runs";
import type { Wording } from "./wording";

function names(persons: readonly Person[], w: Wording): string {
  const { named, more } = personList(persons);
  const [first, second] = named;
  if (!first) return "";
  if (more || named.length > 2) return `${inverted(first)} et al.`;
  return second ? `${inverted(first)} ${w.label("and")} ${natural(second)}` : inverted(first);
}

/** The authors, or an edited volume's editors followed by "(a cura di)". */
function authors(s: Source, w: Wording): string {
  const { persons, edited } = responsible(s);
  const text = names(persons, w);
  return text && edited ? `${text} (${w.label("editedBy")})` : text;
}

/** "a cura di Carlo Neri e Zado Galli" */
function editedBy(editors: readonly Person[], w: Wording): string {
  const { named, more } = personList(editors);
  if (named.length === 0) return "";
  const list = more ? etAl(named.map(natural).join(", "), true) : joinLast(named.map(natural), ` ${w.label("and")} `);
  return `${w.label("editedBy")} ${list}`;
}

/** The parts after the title: ", "-separated, closed by "." — a missing part leaves no comma behind. */
function tail(out: RunList, parts: readonly string[]): void {
  const present = parts.map((p) => p.trim()).filter((p) => p !== "");
  if (present.length > 0) out.gap().add(present.join(", "));
  out.stop();
}

export function mlaEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  const names = authors(s, w);
  if (names) out.add(`${finalStop(names)} `);
  const title = s.title.trim();
  const container = s.container.trim();
  const pages = pageRange(s.pages);
  switch (s.type) {
    case "article":
    case "chapter": {
      if (title) out.add(w.quote(finalStop(title)));
      if (container) out.gap().italic(container);
      const rest =
        s.type === "article"
          ? [s.volume.trim() && `vol. ${s.volume.trim()}`, s.issue.trim() && `n. ${s.issue.trim()}`, s.year]
          : [editedBy(s.editors, w), publisherOf(s), s.year];
      const present = [...rest, pages && `pp. ${pages}`].map((p) => p.trim()).filter((p) => p !== "");
      if (present.length > 0) (container ? out.add(",") : out).gap().add(present.join(", "));
      out.stop();
      break;
    }
    case "web":
      if (title) out.italic(finalStop(title));
      tail(out, [container, s.year, urlWithoutScheme(s.url)]);
      if (s.accessed.trim()) out.gap().add(`${w.Label("accessed")} ${w.date(s.accessed)}.`);
      return out.trimEnd().done();
    case "thesis":
      if (title) out.italic(finalStop(title));
      tail(out, [w.Label("thesis"), s.institution, yearOrNoDate(s, w)]);
      break;
    default: {
      if (title) out.italic(finalStop(title));
      const also = responsible(s).edited ? "" : editedBy(s.editors, w);
      tail(out, [also && w.Label("editedBy") + also.slice(w.label("editedBy").length), s.edition.trim() && w.edition(s.edition), publisherOf(s), yearOrNoDate(s, w)]);
    }
  }
  if (s.doi.trim()) out.add(` ${doiLink(s.doi)}.`);
  return out.trimEnd().done();
}

export function mlaInText(s: Source, locator: string, w: Wording): StyledRun[] {
  const title = shortTitle(s.title);
  // Without author or title the reader still needs something to look up.
  const lead = familyList(responsible(s).persons, 3, w.label("and")) || (title ? w.quote(title) : s.container.trim() || w.label("noDate"));
  const page = formatLocator(locator, false, w);
  return [{ t: `(${lead}${page ? ` ${page}` : ""})`, i: false }];
}
