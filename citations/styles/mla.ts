// MLA 9: author-page citations and works-cited entries.
import type { Source } from "../sourceRecord";
import { doiLink, finalStop, formatLocator, pageRange, shortTitle, urlWithoutScheme, yearOrNoDate } from "./fields";
import { familyList, inverted, joinLast, natural } from "./names";
import { RunList, type StyledRun } from "./runs";
import type { Wording } from "./wording";

function authors(s: Source, w: Wording): string {
  const [first, second] = s.authors;
  if (!first) return "";
  if (s.authors.length === 1) return inverted(first);
  if (s.authors.length === 2) return `${inverted(first)} ${w.label("and")} ${natural(second!)}`;
  return `${inverted(first)} et al.`;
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
  const editors = s.editors.length > 0 ? `${w.label("editedBy")} ${joinLast(s.editors.map(natural), ` ${w.label("and")} `)}` : "";
  switch (s.type) {
    case "article":
    case "chapter": {
      if (title) out.add(w.quote(finalStop(title)));
      if (container) out.add(title ? " " : "").italic(container);
      const rest =
        s.type === "article"
          ? [s.volume.trim() && `vol. ${s.volume.trim()}`, s.issue.trim() && `n. ${s.issue.trim()}`, s.year]
          : [editors, s.publisher, s.year];
      const present = [...rest, pages && `pp. ${pages}`].map((p) => p.trim()).filter((p) => p !== "");
      if (present.length > 0) out.add(`${container ? "," : ""} ${present.join(", ")}`);
      out.stop();
      break;
    }
    case "web":
      if (title) out.italic(finalStop(title));
      tail(out, [container, s.year, urlWithoutScheme(s.url)]);
      if (s.accessed.trim()) out.gap().add(`${w.Label("accessed")} ${w.date(s.accessed)}.`);
      return out.trimEnd().done();
    default:
      if (title) out.italic(finalStop(title));
      tail(out, [s.edition.trim() && w.edition(s.edition), s.publisher, yearOrNoDate(s, w)]);
  }
  if (s.doi.trim()) out.add(` ${doiLink(s.doi)}.`);
  return out.trimEnd().done();
}

export function mlaInText(s: Source, locator: string, w: Wording): StyledRun[] {
  const lead = familyList(s.authors, 3, w.label("and")) || w.quote(shortTitle(s.title));
  const page = formatLocator(locator, false, w);
  return [{ t: `(${lead}${page ? ` ${page}` : ""})`, i: false }];
}
