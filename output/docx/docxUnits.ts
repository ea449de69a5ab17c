// Word measures pages in twentieths of a point and pictures in pixels; the
// thesis layout is kept in centimetres. One place converts, so every section
// gets exactly the same page.
import { LineRuleType } from "docx";
import type { ThesisLayout } from "../../core/thesisTypes";
import { paperSize } from "../paperSize";

export const TWIPS_PER_CM = 567;
export const PX_PER_CM = 37.8;

export const twips = (cm: number): number => Math.round(cm * TWIPS_PER_CM);

export interface PageSetup {
  width: number;
  height: number;
  top: number;
  bottom: number;
  /** Inner margin: the left one, or the binding side with mirrored margins. */
  left: number;
  right: number;
  header: number;
  footer: number;
  mirrored: boolean;
  /** Text width and height in twips. */
  textWidth: number;
  textHeight: number;
  /** Text width and height in centimetres, for sizing pictures. */
  textWidthCm: number;
  textHeightCm: number;
}

type PageLayout = Pick<ThesisLayout, "paper" | "marginTop" | "marginBottom" | "marginInner" | "marginOuter" | "mirrored">;

const margin = (value: number): number => (Number.isFinite(value) && value >= 0 ? value : 0);

export function pageSetup(layout: PageLayout): PageSetup {
  const paper = paperSize(layout.paper);
  const top = margin(layout.marginTop);
  const bottom = margin(layout.marginBottom);
  const inner = margin(layout.marginInner);
  const outer = margin(layout.marginOuter);
  const textWidthCm = paper.widthCm - inner - outer;
  const textHeightCm = paper.heightCm - top - bottom;
  const page = { width: twips(paper.widthCm), height: twips(paper.heightCm), top: twips(top), bottom: twips(bottom), left: twips(inner), right: twips(outer) };
  return {
    ...page,
    header: twips(top / 2.4),
    footer: twips(bottom / 2.4),
    mirrored: layout.mirrored,
    // From the rounded page and margins, so a tab stop at the text width never lands past the margin.
    textWidth: page.width - page.left - page.right,
    textHeight: page.height - page.top - page.bottom,
    textWidthCm,
    textHeightCm,
  };
}

/**
 * Line spacing in 240ths of a line, with its rule always written: Word reads a
 * missing rule as proportional, LibreOffice as a height in twips, which turned
 * 1.5 lines at 12 pt into 18 pt and moved every page after the first few.
 */
export const lineSpacing = (line: number) => ({ line, lineRule: LineRuleType.AUTO });
