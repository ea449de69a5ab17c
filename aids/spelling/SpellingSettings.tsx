// The "Correttore ortografico e grammaticale" section of the settings: the
// four ways of checking, the LanguageTool server and account, and the
// personal dictionary.

import { useId } from "react";
import { t } from "../../base/i18n";
import type { SpellcheckSetting } from "./proofStatus";

export interface SpellingSettingsValues {
  spellcheck: SpellcheckSetting;
  ltServer: string;
  ltUser: string;
  ltKey: string;
  personalWords: readonly string[];
}

export interface SpellingSettingsProps {
  values: SpellingSettingsValues;
  update(patch: Partial<Omit<SpellingSettingsValues, "personalWords"> & { personalWords: string[] }>): void;
}

const CHOICES: readonly { value: SpellcheckSetting; label: () => string; note: () => string }[] = [
  {
    value: "languagetool",
    label: () => t("LanguageTool (consigliato)"),
    note: () =>
      t("Gratuito e senza chiave: controlla ortografia, grammatica, punteggiatura e stile in oltre 30 lingue (pochi controlli per cinese e giapponese). I paragrafi vengono inviati al servizio LanguageTool."),
  },
  {
    value: "dictionaries",
    label: () => t("Dizionari personalizzati"),
    note: () =>
      t("Solo ortografia, con i dizionari che carichi qui sotto (Hunspell, elenchi di parole). Funziona senza connessione e in qualsiasi lingua; niente viene inviato fuori dal computer."),
  },
  {
    value: "native",
    label: () => t("Correttore del sistema"),
    note: () => t("Solo ortografia, con i dizionari installati sul computer. Funziona senza connessione."),
  },
  { value: "off", label: () => t("Spento"), note: () => "" },
];

export function SpellingSettings({ values, update }: SpellingSettingsProps) {
  const id = useId();
  return (
    <section className="spelling-settings" aria-labelledby={`${id}-title`}>
      <h3 id={`${id}-title`}>{t("Correttore ortografico e grammaticale")}</h3>
      <div role="radiogroup" aria-labelledby={`${id}-title`}>
        {CHOICES.map((choice) => (
          <label key={choice.value} className="row choice">
            <input
              type="radio"
              name={`${id}-mode`}
              checked={values.spellcheck === choice.value}
              onChange={() => update({ spellcheck: choice.value })}
            />
            <span>
              <strong>{choice.label()}</strong>
              {choice.note() && <span className="note"> {choice.note()}</span>}
            </span>
          </label>
        ))}
      </div>
      {values.spellcheck === "languagetool" && (
        <details>
          <summary>{t("Server LanguageTool e account Premium (facoltativo)")}</summary>
          <label className="row">
            {t("Indirizzo del server")}
            <input type="url" value={values.ltServer} onChange={(e) => update({ ltServer: e.target.value })} />
          </label>
          <label className="row">
            {t("Nome utente Premium")}
            <input type="text" autoComplete="off" value={values.ltUser} onChange={(e) => update({ ltUser: e.target.value })} />
          </label>
          <label className="row">
            {t("Chiave API Premium")}
            <input type="password" autoComplete="off" value={values.ltKey} onChange={(e) => update({ ltKey: e.target.value })} />
          </label>
        </details>
      )}
      <h4>{t("Dizionario personale")}</h4>
      {values.personalWords.length === 0 ? (
        <p className="note">{t("Ancora nessuna parola.")}</p>
      ) : (
        <ul className="chips">
          {values.personalWords.map((word) => (
            <li key={word}>
              <button
                type="button"
                className="chip"
                aria-label={t("Togli {word} dal dizionario personale", { word })}
                onClick={() => update({ personalWords: values.personalWords.filter((w) => w !== word) })}
              >
                {word} ×
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
