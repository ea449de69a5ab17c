import { UI_LANGUAGES, isUiLang, setUiLanguage, t } from "../base/i18n";
import { useUiLanguage } from "../core/useUiLanguage";
import { errorText, logWarn } from "../base/log";

export function LanguagePicker({ id }: { id?: string }) {
  const lang = useUiLanguage((s) => s.lang);
  return (
    <select
      id={id}
      className="language-picker"
      aria-label={t("Lingua dell’interfaccia")}
      value={lang}
      onChange={(event) => {
        const next = event.target.value;
        if (isUiLang(next)) setUiLanguage(next).catch((error) => logWarn("i18n", errorText(error)));
      }}
    >
      {UI_LANGUAGES.map((language) => (
        // Each name in its own language, so a reader lost in a foreign interface finds theirs.
        <option key={language.id} value={language.id} lang={language.id}>
          {language.own}
        </option>
      ))}
    </select>
  );
}
