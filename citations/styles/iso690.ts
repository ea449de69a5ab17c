// ISO 690: author-date citations and bibliography entries as many Italian
// libraries write them.
import { responsible } from "../persons";
import type { Person, Source } from "../sourceRecord";
import { authorDateInText } from "./apa";
import { bareDoi, finalStop, pageRange, placePublisher, yearOrNoDate } from "./fields";
import { capitalInverted, etAl, natural, personList } from "./names";
import { RunList, type StyledRun } from "./runs";
import type { Wording } from "./wording";

/** "ROSSI, Mario; BIANCHI, Luca", the first one and "et al." from four on or when the list goes on. */
function names(persons: readonly Person[]): string {
  const { named, more } = personList(persons);
  if (named.length > 3) return `${capitalInverted(named[0]!)} et al.`;
  return etAl(named.map(capitalInverted).join("; "), more);
}

/** The authors, or an edited volume's editors followed by "(a cura di)". */
function authors(s: Source, w: Wording): string {
  const { persons, edited } = responsible(s);
  const text = names(persons);
  return text && edited ? `${text} (${w.label("editedBy")})` : text;
}

/** ", vol. 12, n. 3, pp. 45–67" for the parts that are known. */
function volumeIssuePages(s: Source): string {
  const pages = pageRange(s.pages);
  return [s.volume.trim() && `, vol. ${s.volume.trim()}`, s.issue.trim() && `, n. ${s.issue.trim()}`, pages && `, pp. ${pages}`].join("");
}

export function isoEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  const byline = authors(s, w);
  if (byline) out.add(`${finalStop(byline)} `);
  const title = s.title.trim();
  const container = s.container.trim();
  switch (s.type) {
    case "article":
      if (title) out.add(finalStop(title));
      if (container) out.gap().italic(finalStop(container));
      out.gap().add(`${yearOrNoDate(s, w)}${volumeIssuePages(s)}`).stop();
      break;
    case "chapter": {
      if (title) out.add(finalStop(title));
      const editors = names(s.editors);
      if (editors || container) out.gap().add(`${w.Label("in")}: `);
      if (editors) out.add(`${editors} (${w.label("editedBy")}). `);
      if (container) out.italic(finalStop(container));
      const where = placePublisher(s);
      if (where) out.gap().add(`${where},`);
      const pages = pageRange(s.pages);
      out.gap().add(`${yearOrNoDate(s, w)}${pages ? `, pp. ${pages}` : ""}`).stop();
      break;
    }
    case "web":
      if (title) out.italic(title).add(" ");
      out.add(`[${w.label("online")}].`);
      if (container) out.add(` ${finalStop(container)}`);
      if (s.year.trim()) out.add(` ${finalStop(s.year)}`);
      if (s.accessed.trim()) out.add(` [${w.label("accessed")} ${w.date(s.accessed)}].`);
      if (s.url.trim()) out.add(` URL: ${s.url.trim()}`);
      return out.done();
    case "thesis":
      if (title) out.italic(finalStop(title)).add(" ");
      out.add([w.Label("thesis"), s.institution.trim(), yearOrNoDate(s, w)].filter((x) => x !== "").join(", ")).stop();
      break;
    default: {
      if (title) out.italic(finalStop(title));
      const also = personList(s.editors);
      if (!responsible(s).edited && also.named.length > 0) {
        out.gap().add(finalStop(`${w.Label("editedBy")} ${etAl(also.named.map(natural).join(", "), also.more)}`));
      }
      if (s.edition.trim()) out.gap().add(finalStop(w.edition(s.edition)));
      const where = placePublisher(s);
      if (where) out.gap().add(`${where},`);
      out.gap().add(yearOrNoDate(s, w)).stop();
      if (s.isbn.trim()) out.add(` ISBN ${s.isbn.trim()}.`);
    }
  }
  if (s.doi.trim()) out.add(` DOI: ${bareDoi(s.doi)}.`);
  return out.done();
}

export function isoInText(s: Source, locator: string, w: Wording): StyledRun[] {
  return authorDateInText(s, locator, w, w.label("and"));
}
