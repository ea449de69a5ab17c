// The values the page settings offer, and how they read.
import type { Paper, ThesisLayout } from "../../core/thesisTypes";
import { t } from "../../base/i18n";

export const FONT_SIZES: readonly number[] = [10, 10.5, 11, 11.5, 12, 13, 14];
export const LINE_HEIGHTS: readonly number[] = [1, 1.15, 1.3, 1.5, 2];

/** Italian habit, whatever the interface language: 10,5 rather than 10.5. */
export function decimalComma(value: number): string {
  return String(value).replace(".", ",");
}

/** The offered values plus the stored one when it is none of them, so a select never loses it. */
export function withStored(values: readonly number[], stored: number): number[] {
  return values.includes(stored) || !Number.isFinite(stored) ? values.slice() : [...values, stored].sort((a, b) => a - b);
}

export function paperFormats(): { id: Paper; label: string }[] {
  return [
    { id: "A4", label: t("A4 (21 × 29,7 cm)") },
    { id: "B5", label: t("B5 (17,6 × 25 cm)") },
    { id: "A5", label: t("A5 (14,8 × 21 cm)") },
    { id: "Letter", label: t("Letter (USA)") },
  ];
}

export type MarginKey = "marginTop" | "marginBottom" | "marginInner" | "marginOuter";

export function marginFields(): { key: MarginKey; label: string }[] {
  return [
    { key: "marginTop", label: t("Margine superiore (cm)") },
    { key: "marginBottom", label: t("Margine inferiore (cm)") },
    { key: "marginInner", label: t("Margine interno / rilegatura (cm)") },
    { key: "marginOuter", label: t("Margine esterno (cm)") },
  ];
}

export const MARGIN_MIN = 1;
export const MARGIN_MAX = 6;

export type TemplateKey = keyof Pick<ThesisLayout, "headerLeft" | "headerCenter" | "headerRight" | "footerLeft" | "footerCenter" | "footerRight">;

export function placeholderButtons(): { token: string; caption: string }[] {
  return [
    { token: "{titolo}", caption: t("Titolo tesi") },
    { token: "{autore}", caption: t("Autore") },
    { token: "{capitolo}", caption: t("Capitolo corrente") },
    { token: "{pagina}", caption: t("N. pagina") },
    { token: "{pagine}", caption: t("Totale pagine") },
    { token: "{anno}", caption: t("Anno accademico") },
    { token: "{università}", caption: t("Università") },
    { token: "{relatore}", caption: t("Relatore") },
  ];
}

/** A placeholder goes at the end of the field, after a space when the field has text. */
export function appendPlaceholder(value: string, token: string): string {
  return value === "" ? token : `${value} ${token}`;
}
