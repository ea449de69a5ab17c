// "Lingua" in the print and export dialogs and the preview's toolbar: one option
// per language of the thesis with how much of it is translated, and a warning
// naming the chosen languages whose missing parts will print in the primary one.
import { useMemo } from "react";
import { t, uiLocale } from "../../base/i18n";
import { useThesis } from "../../core/useThesis";
import { languageDisplayName } from "../../editor/structure/thesisLanguages";
import { translationIncomplete, translationPercent } from "../../services/translation/translationProgress";

/** The choice of every language at once, one file each. */
export const ALL_LANGUAGES = "*";

interface LanguageInfo {
  code: string;
  label: string;
  incomplete: boolean;
}

function useLanguageInfo(): LanguageInfo[] {
  const languages = useThesis((s) => s.project?.meta.languages);
  const chapters = useThesis((s) => s.project?.chapters);
  return useMemo(() => {
    if (!languages || !chapters) return [];
    const locale = uiLocale();
    const primary = { code: languages.primary, label: `${languageDisplayName(languages.primary, locale)} · ${t("principale")}`, incomplete: false };
    return [
      primary,
      ...languages.secondary.map((code) => ({
        code,
        label: `${languageDisplayName(code, locale)} · ${translationPercent({ chapters }, code)}%`,
        incomplete: translationIncomplete({ chapters }, code),
      })),
    ];
  }, [languages, chapters]);
}

export interface LanguageSelectProps {
  value: string;
  onChange(lang: string): void;
  /** Offers "Tutte le lingue", for formats that write one file per language. */
  allowAll?: boolean;
  disabled?: boolean;
}

export function LanguageSelect({ value, onChange, allowAll = false, disabled }: LanguageSelectProps) {
  const info = useLanguageInfo();
  return (
    <label className="language-select">
      {t("Lingua")}{" "}
      <select value={value} disabled={disabled} onChange={(e) => onChange(e.target.value)}>
        {info.map((l) => (
          <option key={l.code} value={l.code}>
            {l.label}
          </option>
        ))}
        {allowAll && <option value={ALL_LANGUAGES}>{t("Tutte le lingue ({n} file)", { n: info.length })}</option>}
      </select>
    </label>
  );
}

/** The chooser with its warning; nothing for a thesis in one language. */
export function LanguageChooser(props: LanguageSelectProps) {
  const info = useLanguageInfo();
  if (info.length < 2) return null;
  const chosen = props.value === ALL_LANGUAGES ? info : info.filter((l) => l.code === props.value);
  const incomplete = chosen.filter((l) => l.incomplete).map((l) => languageDisplayName(l.code, uiLocale()));
  return (
    <div className="language-chooser">
      <LanguageSelect {...props} />
      {incomplete.length > 0 && (
        <p className="warning" role="alert">
          {t("Traduzione non completa in: {langs}. Le parti mancanti restano nella lingua principale.", { langs: incomplete.join(", ") })}
        </p>
      )}
    </div>
  );
}
