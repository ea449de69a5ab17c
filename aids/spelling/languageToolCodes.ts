// The language codes a LanguageTool server knows, from the thesis's own.

const EXACT: Readonly<Record<string, string>> = { "en-gb": "en-GB", "pt-br": "pt-BR", "de-ch": "de-CH" };

const BY_PRIMARY: Readonly<Record<string, string>> = {
  en: "en-US", de: "de-DE", pt: "pt-PT", zh: "zh-CN", ca: "ca-ES", nl: "nl", fr: "fr", it: "it", es: "es", ru: "ru-RU", tl: "tl-PH",
  ja: "ja-JP", ar: "ar", uk: "uk-UA", pl: "pl-PL", sv: "sv", da: "da-DK", el: "el-GR", ro: "ro-RO", sk: "sk-SK", sl: "sl-SI", ast: "ast-ES",
  gl: "gl-ES", fa: "fa", ta: "ta-IN", nb: "nb", no: "no", be: "be-BY", br: "br-FR", eo: "eo", ga: "ga-IE", km: "km-KH",
};

export function languageToolCode(lang: string): string | null {
  const lower = lang.toLowerCase().replaceAll("_", "-");
  return EXACT[lower] ?? BY_PRIMARY[lower.split("-")[0] ?? ""] ?? null;
}
