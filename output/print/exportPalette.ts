// The sheet colour carried into exports, only when the student asks for it: the
// same colours the editor page shows, so what was seen is what prints.
import type { ThesisLayout } from "../../core/thesisTypes";
import { sheetBackground, themeFor, type PaperTheme } from "../../editor/paperTheme";

type PaletteLayout = Pick<ThesisLayout, "paperInExport" | "paperMode" | "paperTemperature" | "paperColor">;

/** Null when exports stay on white paper. */
export function exportPalette(layout: PaletteLayout): PaperTheme | null {
  if (!layout.paperInExport || layout.paperMode === "white") return null;
  const background = sheetBackground(layout);
  if (background.every((c) => c === 255)) return null;
  return themeFor(background);
}
