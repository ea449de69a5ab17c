// Paper sizes of the thesis layout; an unknown paper counts as A4.
import type { Paper } from "../core/thesisTypes";

export interface PaperSize {
  /** CSS @page size rule. */
  rule: string;
  widthCm: number;
  heightCm: number;
  /** PDF page in points. */
  widthPt: number;
  heightPt: number;
}

const SIZES: Record<Paper, PaperSize> = {
  A4: { rule: "A4", widthCm: 21, heightCm: 29.7, widthPt: 595.28, heightPt: 841.89 },
  Letter: { rule: "letter", widthCm: 21.59, heightCm: 27.94, widthPt: 612, heightPt: 792 },
  B5: { rule: "176mm 250mm", widthCm: 17.6, heightCm: 25, widthPt: 498.9, heightPt: 708.66 },
  A5: { rule: "A5", widthCm: 14.8, heightCm: 21, widthPt: 419.53, heightPt: 595.28 },
};

export function paperSize(paper: string | null | undefined): PaperSize {
  return Object.hasOwn(SIZES, paper ?? "") ? SIZES[paper as Paper] : SIZES.A4;
}
