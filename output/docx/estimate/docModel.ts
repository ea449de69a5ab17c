// The body of a Word document as the layout needs it: sections of paragraphs
// and tables, each paragraph a list of pieces (text in a resolved font, tabs,
// breaks, pictures, bookmarks, note references) with resolved properties.
import type { FontSpec } from "./measure";
import { readPPr, readRPr, type ParaProps, type StyleSheet } from "./properties";
import { child, childrenNamed, numAttr, onOff, textOf, type XmlElement } from "./xmlTree";

export type Piece =
  /** `nonBreaking`: a hyphen the line may not break after. */
  | { kind: "text"; text: string; font: FontSpec; superscript: boolean; nonBreaking?: boolean }
  | { kind: "tab" }
  | { kind: "break"; page: boolean }
  | { kind: "image"; width: number; height: number }
  | { kind: "bookmark"; name: string }
  /** A note call, showing `label`. */
  | { kind: "note"; id: string; label: string; font: FontSpec }
  /** A page number the contents show for a bookmark: its width depends on the pass. */
  | { kind: "pageOf"; name: string; font: FontSpec }
  | { kind: "guess"; reason: string };

export interface Para {
  kind: "p";
  props: ParaProps;
  /** The font of the paragraph mark: the height of an empty line. */
  markFont: FontSpec;
  pieces: Piece[];
  /** It shows a page number worked out by the previous pass. */
  numbered: boolean;
}

export interface Row {
  cantSplit: boolean;
  /** Each cell's width in twips and content. */
  cells: { width: number; blocks: Block[] }[];
}

export interface Table {
  kind: "tbl";
  rows: Row[];
}

export type Block = Para | Table;

export interface SectionLayout {
  /** Twips. */
  width: number;
  height: number;
  top: number;
  bottom: number;
  left: number;
  right: number;
  type: string;
  /** First page number when the section restarts numbering. */
  start?: number;
  columns: number;
  /** Distances of the header and footer from the page edge, in twips. */
  header: number;
  footer: number;
  /** Relationship ids of the default header and footer. */
  headerRef?: string;
  footerRef?: string;
  /** Their content, once the parts are read: a tall header pushes the text down. */
  headerBlocks?: Block[];
  footerBlocks?: Block[];
}

export interface Section {
  layout: SectionLayout;
  blocks: Block[];
}

export const DEFAULT_SECTION: SectionLayout = { width: 12240, height: 15840, top: 1440, bottom: 1440, left: 1440, right: 1440, type: "nextPage", columns: 1, header: 720, footer: 720 };

export function readSection(sectPr: XmlElement | undefined): SectionLayout {
  if (!sectPr) return { ...DEFAULT_SECTION };
  const size = child(sectPr, "w:pgSz");
  const margin = child(sectPr, "w:pgMar");
  const num = (el: XmlElement | undefined, name: string, fallback: number) => numAttr(el, name) ?? fallback;
  return {
    width: num(size, "w:w", DEFAULT_SECTION.width),
    height: num(size, "w:h", DEFAULT_SECTION.height),
    top: Math.abs(num(margin, "w:top", DEFAULT_SECTION.top)),
    bottom: Math.abs(num(margin, "w:bottom", DEFAULT_SECTION.bottom)),
    left: num(margin, "w:left", DEFAULT_SECTION.left),
    right: num(margin, "w:right", DEFAULT_SECTION.right),
    type: child(sectPr, "w:type")?.attrs["w:val"] ?? "nextPage",
    start: numAttr(child(sectPr, "w:pgNumType"), "w:start"),
    columns: numAttr(child(sectPr, "w:cols"), "w:num") ?? 1,
    header: num(margin, "w:header", DEFAULT_SECTION.header),
    footer: num(margin, "w:footer", DEFAULT_SECTION.footer),
    headerRef: childrenNamed(sectPr, "w:headerReference").find((r) => r.attrs["w:type"] === "default")?.attrs["r:id"],
    footerRef: childrenNamed(sectPr, "w:footerReference").find((r) => r.attrs["w:type"] === "default")?.attrs["r:id"],
  };
}

const EMU_PER_POINT = 12700;

export const RAISED = 0.58;

function fontOf(styles: StyleSheet, paraStyle: string | undefined, rPr: XmlElement | undefined): { font: FontSpec; superscript: boolean; caps: boolean; hidden: boolean } {
  const direct = readRPr(rPr);
  const run = styles.run(paraStyle, child(rPr, "w:rStyle")?.attrs["w:val"], direct);
  const raised = run.vertAlign === "superscript" || run.vertAlign === "subscript";
  // Raised text is set at 58 % of its size, as LibreOffice shows a Word document (Word itself
  // uses about two thirds); small capitals at four fifths.
  const size = (run.size / 2) * (raised ? RAISED : 1) * (run.smallCaps ? 0.8 : 1);
  return {
    font: { name: run.font, size, bold: run.bold, italic: run.italic, spacing: run.spacing / 20, scale: run.scale },
    superscript: raised,
    caps: run.caps || run.smallCaps,
    hidden: run.vanish,
  };
}

class BodyReader {
  /**
   * `noteLabels` collects the number each note call shows, in reading order: LibreOffice numbers
   * the notes through the whole document even where a section asks to restart them.
   * `ownLabel` is the number a note's text starts with.
   */
  constructor(
    private readonly styles: StyleSheet,
    private readonly noteLabels = new Map<string, string>(),
    private readonly ownLabel = "1",
  ) {}

  paragraph(p: XmlElement): Para {
    const pPr = child(p, "w:pPr");
    const styleId = child(pPr, "w:pStyle")?.attrs["w:val"];
    const props = this.styles.paragraph(styleId, readPPr(pPr));
    const pieces: Piece[] = [];
    this.inline(p.children, styleId, pieces, null);
    return { kind: "p", props, markFont: fontOf(this.styles, styleId, child(pPr, "w:rPr")).font, pieces, numbered: pieces.some((piece) => piece.kind === "pageOf") };
  }

  private inline(nodes: readonly (XmlElement | string)[], styleId: string | undefined, out: Piece[], tocAnchor: string | null): void {
    for (const node of nodes) {
      if (typeof node === "string") continue;
      switch (node.name) {
        case "w:r":
          this.run(node, styleId, out, tocAnchor);
          break;
        case "w:hyperlink": {
          const anchor = node.attrs["w:anchor"];
          this.inline(node.children, styleId, out, anchor?.startsWith("_Toc") ? anchor : null);
          break;
        }
        case "w:bookmarkStart":
          if (node.attrs["w:name"]) out.push({ kind: "bookmark", name: node.attrs["w:name"] });
          break;
        case "w:smartTag":
        case "w:customXml":
        case "w:fldSimple":
        case "w:ins":
          this.inline(node.children, styleId, out, tocAnchor);
          break;
        case "m:oMath":
        case "m:oMathPara":
          out.push({ kind: "guess", reason: "an equation" });
          break;
        default:
          break;
      }
    }
  }

  private run(r: XmlElement, styleId: string | undefined, out: Piece[], tocAnchor: string | null): void {
    const { font, superscript, caps, hidden } = fontOf(this.styles, styleId, child(r, "w:rPr"));
    if (hidden) return;
    const kids = r.children.filter((c): c is XmlElement => typeof c !== "string");
    kids.forEach((node, i) => {
      switch (node.name) {
        case "w:t": {
          const text = textOf(node);
          if (text !== "") out.push({ kind: "text", text: caps ? text.toLocaleUpperCase() : text, font, superscript });
          // The contents' page number after the tab: empty until this estimate fills it.
          else if (tocAnchor !== null && kids[i - 1]?.name === "w:tab") out.push({ kind: "pageOf", name: tocAnchor, font });
          break;
        }
        case "w:tab":
        case "w:ptab":
          out.push({ kind: "tab" });
          break;
        case "w:br":
        case "w:cr":
          out.push({ kind: "break", page: node.attrs["w:type"] === "page" });
          break;
        case "w:noBreakHyphen":
          out.push({ kind: "text", text: "-", font, superscript, nonBreaking: true });
          break;
        case "w:footnoteReference": {
          const id = node.attrs["w:id"] ?? "";
          const label = String(this.noteLabels.size + 1);
          this.noteLabels.set(id, label);
          out.push({ kind: "note", id, label, font: { ...font, size: font.size * (superscript ? 1 : RAISED) } });
          break;
        }
        case "w:footnoteRef":
          out.push({ kind: "text", text: this.ownLabel, font, superscript });
          break;
        case "w:drawing": {
          const inline = child(node, "wp:inline");
          if (!inline) {
            out.push({ kind: "guess", reason: "a drawing that text flows around" });
            break;
          }
          const extent = child(inline, "wp:extent");
          out.push({ kind: "image", width: (numAttr(extent, "cx") ?? 0) / EMU_PER_POINT, height: (numAttr(extent, "cy") ?? 0) / EMU_PER_POINT });
          break;
        }
        case "w:pict":
        case "w:object":
        case "mc:AlternateContent":
          out.push({ kind: "guess", reason: "a text box or frame" });
          break;
        default:
          break;
      }
    });
  }

  table(tbl: XmlElement, width: number): Table {
    const tblW = child(child(tbl, "w:tblPr"), "w:tblW");
    const tableWidth = measureWidth(tblW, width) ?? width;
    const rows: Row[] = childrenNamed(tbl, "w:tr").map((tr) => {
      const cantSplit = onOff(child(child(tr, "w:trPr"), "w:cantSplit")) === true;
      const tcs = childrenNamed(tr, "w:tc");
      const cells = tcs.map((tc) => ({
        width: measureWidth(child(child(tc, "w:tcPr"), "w:tcW"), tableWidth) ?? tableWidth / tcs.length,
        blocks: this.blocks(tc.children, tableWidth / tcs.length),
      }));
      return { cantSplit, cells };
    });
    return { kind: "tbl", rows };
  }

  /** Block content of a body, cell or content control; `sections` collects section breaks in the body. */
  blocks(nodes: readonly (XmlElement | string)[], width: number, sections?: Section[]): Block[] {
    const out: Block[] = [];
    for (const node of nodes) {
      if (typeof node === "string") continue;
      if (node.name === "w:p") {
        out.push(this.paragraph(node));
        const sectPr = child(child(node, "w:pPr"), "w:sectPr");
        if (sectPr && sections) sections.push({ layout: readSection(sectPr), blocks: out.splice(0) });
      } else if (node.name === "w:tbl") out.push(this.table(node, width));
      else if (node.name === "w:sdt") out.push(...this.blocks(child(node, "w:sdtContent")?.children ?? [], width, sections));
    }
    return out;
  }
}

/** A table or cell width in twips: absolute, or a share of `of` (fiftieths of a percent, or "33%"). */
function measureWidth(el: XmlElement | undefined, of: number): number | undefined {
  if (!el) return undefined;
  const raw = el.attrs["w:w"] ?? "";
  if (el.attrs["w:type"] === "pct") {
    const pct = raw.endsWith("%") ? Number(raw.slice(0, -1)) : Number(raw) / 50;
    return Number.isFinite(pct) ? (of * pct) / 100 : undefined;
  }
  if (el.attrs["w:type"] === "dxa") {
    const n = Number(raw);
    return Number.isFinite(n) && n > 0 ? n : undefined;
  }
  return undefined;
}

/** `noteLabels` receives the number each note call shows. */
export function readBody(document: XmlElement, styles: StyleSheet, noteLabels?: Map<string, string>): Section[] {
  const body = child(child(document, "w:document"), "w:body");
  if (!body) throw new Error("estimate: the document has no body");
  const sections: Section[] = [];
  const finalSectPr = child(body, "w:sectPr");
  const finalLayout = readSection(finalSectPr);
  // Content widths of cells are taken from the final section; every section of these documents has the same page.
  const width = finalLayout.width - finalLayout.left - finalLayout.right;
  const rest = new BodyReader(styles, noteLabels).blocks(body.children, width, sections);
  sections.push({ layout: finalLayout, blocks: rest });
  return sections;
}

/** `label`: the number of the note the paragraphs belong to. */
export function readParagraphs(container: XmlElement | undefined, styles: StyleSheet, width: number, label?: string): Block[] {
  return new BodyReader(styles, new Map(), label).blocks(container?.children ?? [], width);
}
