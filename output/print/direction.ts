// Which thesis languages are written right to left (by their base code).
const RIGHT_TO_LEFT = new Set(["ar", "he", "fa", "ur", "ps", "sd", "ug", "yi", "dv", "ks", "ku"]);

export function baseCode(lang: string | null | undefined): string {
  return (lang ?? "").split(/[-_]/)[0]!.toLowerCase();
}

export function isRightToLeftLang(lang: string | null | undefined): boolean {
  return RIGHT_TO_LEFT.has(baseCode(lang));
}

/** What stands between a cross-reference and its page: the script's own comma. */
export function xrefSeparator(lang: string | null | undefined): string {
  const base = baseCode(lang);
  if (base === "ar" || base === "fa" || base === "ur") return "، ";
  if (base === "zh" || base === "ja") return "，";
  return ", ";
}
