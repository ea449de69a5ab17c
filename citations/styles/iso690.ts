// ISO 690: author-date citations and bibliography entries as many Italian
// libraries write them.
import type { Source } from "../sourceRecord";
import { authorDateInText } from "./apa";
import { bareDoi, finalStop, pageRange, placePublisher, yearOrNoDate } from "./fields";
import { capitalInverted } from "./names";
import { RunList, type StyledRun } from "./runs";
import type { Wording } from "./wording";

function authors(s: Source): string {
  if (s.authors.length > 3) return `${capitalInverted(s.authors[0]!)} et al.`;
  return s.authors.map(capitalInverted).join("; ");
}

/** ", vol. 12, n. 3, pp. 45–67" for the parts that are known. */
function volumeIssuePages(s: Source): string {
  const pages = pageRange(s.pages);
  return [s.volume.trim() && `, vol. ${s.volume.trim()}`, s.issue.trim() && `, n. ${s.issue.trim()}`, pages && `, pp. ${pages}`].join("");
}

export function isoEntry(s: Source, w: Wording): StyledRun[] {
  const out = new RunList();
  const names = authors(s);
  if (names) out.add(`${finalStop(names)} `);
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
      out.gap().add(`${w.Label("in")}: `);
      if (s.editors.length > 0) out.add(`${s.editors.map(capitalInverted).join("; ")} (${w.label("editedBy")}). `);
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
      if (s.edition.trim()) out.gap().add(w.edition(s.edition));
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
