// Running headers and footers of the chapter sections, from the same templates
// as the printed thesis: literal text, page fields that Word keeps current,
// the section's running title and the thesis fields.
import { Footer, Header, PageNumber, Paragraph, Tab, TabStopType, TextRun } from "docx";
import type { ThesisLayout } from "../../core/thesisTypes";
import { templateMetaValue, type MetaFields } from "../../editor/headerTemplate";
import type { PageSetup } from "./docxUnits";

/** A template as runs: "{pagina}" and "{pagine}" become fields, an unknown token stays as typed. */
export function templateRuns(template: string, meta: MetaFields, runningTitle: string): TextRun[] {
  const runs: TextRun[] = [];
  const token = /\{([^{}]*)\}/g;
  let last = 0;
  const literal = (text: string) => {
    if (text !== "") runs.push(new TextRun(text));
  };
  for (let m = token.exec(template); m !== null; m = token.exec(template)) {
    literal(template.slice(last, m.index));
    last = m.index + m[0].length;
    const name = m[1]!.toLowerCase();
    if (name === "pagina") runs.push(new TextRun({ children: [PageNumber.CURRENT] }));
    else if (name === "pagine") runs.push(new TextRun({ children: [PageNumber.TOTAL_PAGES] }));
    else if (name === "capitolo") literal(runningTitle);
    else literal(templateMetaValue(name, meta) ?? m[0]);
  }
  literal(template.slice(last));
  return runs;
}

type Templates = readonly [left: string, center: string, right: string];

// A header part must hold a paragraph to be valid: an empty one stands for "nothing".
const nothing = (): Paragraph[] => [new Paragraph({ style: "HeaderFooter", children: [] })];

function line(templates: Templates, meta: MetaFields, runningTitle: string, page: PageSetup): Paragraph[] {
  if (templates.every((t) => t.trim() === "")) return nothing();
  const [left, center, right] = templates.map((t) => templateRuns(t, meta, runningTitle)) as [TextRun[], TextRun[], TextRun[]];
  return [
    new Paragraph({
      style: "HeaderFooter",
      tabStops: [
        { type: TabStopType.CENTER, position: Math.round(page.textWidth / 2) },
        { type: TabStopType.RIGHT, position: page.textWidth },
      ],
      children: [...left, new TextRun({ children: [new Tab()] }), ...center, new TextRun({ children: [new Tab()] }), ...right],
    }),
  ];
}

export interface SectionFurniture {
  headers: { default: Header; first?: Header; even?: Header };
  footers: { default: Footer; first?: Footer; even?: Footer };
}

/** The front matter shows neither header nor footer. */
export function emptyFurniture(): SectionFurniture {
  return {
    headers: { default: new Header({ children: nothing() }), first: new Header({ children: nothing() }) },
    footers: { default: new Footer({ children: nothing() }), first: new Footer({ children: nothing() }) },
  };
}

export function chapterFurniture(layout: ThesisLayout, meta: MetaFields, runningTitle: string, page: PageSetup): SectionFurniture {
  const head: Templates = [layout.headerLeft, layout.headerCenter, layout.headerRight];
  const foot: Templates = [layout.footerLeft, layout.footerCenter, layout.footerRight];
  const swap = ([l, c, r]: Templates): Templates => [r, c, l];
  const header = (t: Templates) => new Header({ children: line(t, meta, runningTitle, page) });
  const footer = (t: Templates) => new Footer({ children: line(t, meta, runningTitle, page) });
  const furniture: SectionFurniture = { headers: { default: header(head) }, footers: { default: footer(foot) } };
  if (layout.hideOnChapterStart) {
    furniture.headers.first = new Header({ children: nothing() });
    // The first page of a chapter keeps its page number.
    furniture.footers.first = footer(foot);
  }
  if (layout.mirrored) {
    furniture.headers.even = header(swap(head));
    furniture.footers.even = footer(swap(foot));
  }
  return furniture;
}
