// The document's styles and list numbering. Word applies them by id, so the
// text itself carries only what differs from them: a student who changes the
// body font in Word changes it everywhere at once.
import { AlignmentType, LevelFormat, type ILevelsOptions, type INumberingOptions, type IStylesOptions } from "docx";
import type { Thesis } from "../../core/thesisTypes";
import { fontChoice } from "../fontChoice";
import { exportPalette } from "../print/exportPalette";
import { isRightToLeftLang } from "../print/direction";
import { lineSpacing } from "./docxUnits";

export const BULLETS = "folium-bullets";
export const NUMBERS = "folium-numbers";

/** A palette colour as Word writes it: six hex digits, no "#". */
export const wordColour = (css: string): string => css.replace(/^#/, "").toUpperCase();

/** The text colour on a dark sheet; null where Word's automatic colour serves. */
export function darkText(thesis: Thesis): string | null {
  const palette = exportPalette(thesis.layout);
  return palette?.dark ? wordColour(palette.text) : null;
}

/** Half-points of the body text. */
export const bodySize = (thesis: Thesis): number => Math.round(thesis.meta.fontSize * 2);

const based = (id: string, name: string, run: object, paragraph: object) => ({ id, name, basedOn: "Normal", quickFormat: true, run, paragraph });

export function docxStyles(thesis: Thesis, lang: string): IStylesOptions {
  const S = bodySize(thesis);
  const font = fontChoice(thesis.meta.font).wordName;
  const dark = darkText(thesis);
  const rtl = isRightToLeftLang(lang);
  const headingColour = dark ?? "000000";
  const heading = (size: number, before: number, after: number, italics = false) => ({
    run: { font, size, bold: true, italics, color: headingColour },
    paragraph: { spacing: { before, after, ...lineSpacing(300) }, keepNext: true },
  });
  return {
    default: {
      document: {
        run: { font, size: S, ...(dark ? { color: dark } : {}), ...(rtl ? { rightToLeft: true } : {}) },
        paragraph: { spacing: { ...lineSpacing(Math.round(240 * thesis.meta.lineHeight)), after: 120 }, ...(rtl ? { bidirectional: true } : {}) },
      },
      heading1: heading(Math.round(S * 1.75), 0, 480),
      heading2: heading(Math.round(S * 1.25), 360, 160),
      heading3: heading(Math.round(S * 1.08), 280, 120, true),
      hyperlink: { run: { color: "1F4E79", underline: {} } },
      footnoteText: {
        run: { font, size: Math.round(S * 0.8) },
        paragraph: { spacing: { after: 40, ...lineSpacing(240) }, alignment: AlignmentType.JUSTIFIED },
      },
    },
    paragraphStyles: [
      based("Caption", "Caption", { size: Math.round(S * 0.85) }, { alignment: AlignmentType.CENTER, spacing: { after: 280, ...lineSpacing(260) } }),
      based("Quote", "Quote", { size: Math.round(S * 0.92) }, { indent: { left: 567, right: 567 }, spacing: lineSpacing(276) }),
      based("ListContinue", "List Continue", {}, { indent: { left: 720 } }),
      based("HeaderFooter", "Header Footer", { size: 18 }, { spacing: { after: 0, ...lineSpacing(240) } }),
      based("ChapterKicker", "Chapter Kicker", { size: Math.round(S * 0.9), allCaps: true }, { spacing: { after: 160 } }),
      based("TocHeading", "TOC Heading", { size: Math.round(S * 1.5), bold: true }, { spacing: { after: 360 } }),
    ],
  };
}

const BULLET_MARKS = ["•", "–", "◦"];
const NUMBER_FORMATS = [LevelFormat.DECIMAL, LevelFormat.LOWER_LETTER, LevelFormat.LOWER_ROMAN];

function levels(kind: "bullets" | "numbers"): ILevelsOptions[] {
  return Array.from({ length: 9 }, (_, level) => ({
    level,
    format: kind === "bullets" ? LevelFormat.BULLET : NUMBER_FORMATS[level % 3]!,
    text: kind === "bullets" ? BULLET_MARKS[level % 3]! : `%${level + 1}.`,
    alignment: AlignmentType.LEFT,
    style: { paragraph: { indent: { left: 720 + 360 * level, hanging: 360 } } },
  }));
}

export function docxNumbering(): INumberingOptions {
  return {
    config: [
      { reference: BULLETS, levels: levels("bullets") },
      { reference: NUMBERS, levels: levels("numbers") },
    ],
  };
}
