import { t } from "../base/i18n";

/** "• " while unsaved, the thesis title, then the app's name; just the name with no thesis open. */
export function windowTitle(title: string | null, dirty: boolean): string {
  if (title === null) return "Folium";
  return `${dirty ? "• " : ""}${title || t("Tesi senza titolo")} — Folium`;
}
