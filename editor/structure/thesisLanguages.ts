// The languages a thesis can be written in, how the pickers name them and which
// of them run right to left.

export const THESIS_LANGUAGE_CODES: readonly string[] = (
  "aa ab af ak am an ar as av ay az ba be bg bi bm bn bo br bs ca ce ch co cr cs cu cv cy da de dv dz ee el en eo es et eu " +
  "fa ff fi fj fo fr fy ga gd gl gn gu gv ha he hi ho hr ht hu hy hz ia id ie ig ii ik io is it iu ja jv ka kg ki kj kk kl " +
  "km kn ko kr ks ku kv kw ky la lb lg li ln lo lt lu lv mg mh mi mk ml mn mr ms mt my na nb nd ne ng nl nn no nr nv ny oc " +
  "oj om or os pa pi pl ps pt qu rm rn ro ru rw sa sc sd se sg si sk sl sm sn so sq sr ss st su sv sw ta te tg th ti tk tl " +
  "tn to tr ts tt tw ty ug uk ur uz ve vi vo wa wo xh yi yo za zh zh-Hant pt-BR zu"
).split(" ");

const RIGHT_TO_LEFT = new Set(["ar", "he", "fa", "ur", "ps", "sd", "ug", "yi", "dv", "ks", "ku"]);

/** "pt-BR" → "pt"; "zh_Hant" → "zh". */
export function baseLanguage(lang: string): string {
  return lang.split(/[-_]/)[0]!.toLowerCase();
}

export function isRightToLeft(lang: string): boolean {
  return RIGHT_TO_LEFT.has(baseLanguage(lang));
}

/** The name of `code` in `locale`, or undefined when the platform has none. */
export type LanguageNames = (code: string, locale: string) => string | undefined;

export const platformLanguageNames: LanguageNames = (code, locale) => {
  try {
    // A locale the platform does not know would silently answer in another language.
    if (Intl.DisplayNames.supportedLocalesOf([locale]).length === 0) return undefined;
    const name = new Intl.DisplayNames([locale], { type: "language", fallback: "none" }).of(code);
    return name && name !== code ? name : undefined;
  } catch {
    return undefined;
  }
};

function upperFirst(text: string, locale: string): string {
  const [first = "", ...rest] = Array.from(text);
  let upper = first;
  try {
    upper = first.toLocaleUpperCase(locale);
  } catch {
    upper = first.toUpperCase();
  }
  return upper + rest.join("");
}

/** "Inglese": the language's name in the interface language, first letter upper-cased; the code when the platform has none. */
export function languageDisplayName(code: string, uiLocale: string, names: LanguageNames = platformLanguageNames): string {
  const name = names(code, uiLocale);
  return name === undefined ? code : upperFirst(name, uiLocale);
}

export interface LanguageOption {
  code: string;
  /** "Inglese — English": the name in the interface language, then the name in itself when it differs. */
  label: string;
}

export function languageLabel(code: string, uiLocale: string, names: LanguageNames = platformLanguageNames): string {
  const named = (name: string | undefined, locale: string) => (name === undefined ? code : upperFirst(name, locale));
  const inUi = named(names(code, uiLocale), uiLocale);
  const own = named(names(code, code), code);
  return own === inUi ? inUi : `${inUi} — ${own}`;
}

const cache = new Map<string, readonly LanguageOption[]>();

/** Every thesis language, sorted by its name in the interface language. */
export function thesisLanguageOptions(uiLocale: string, names: LanguageNames = platformLanguageNames): readonly LanguageOption[] {
  const cached = names === platformLanguageNames ? cache.get(uiLocale) : undefined;
  if (cached) return cached;
  const collator = new Intl.Collator(uiLocale);
  const options = THESIS_LANGUAGE_CODES.map((code) => ({ code, label: languageLabel(code, uiLocale, names) })).sort((a, b) =>
    collator.compare(a.label, b.label),
  );
  if (names === platformLanguageNames) cache.set(uiLocale, options);
  return options;
}
