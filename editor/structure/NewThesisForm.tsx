// The form behind "Nuova tesi": the few choices a thesis needs before the first
// word; everything else waits in the thesis settings.
import { useId, useState, type FormEvent, type ReactNode } from "react";
import { useThesisStore } from "../../core/useThesis";
import { newThesis } from "../../core/thesisDefaults";
import { fontChoice } from "../../output/fontChoice";
import { t, uiLanguage, uiLocale } from "../../base/i18n";
import { FontCards } from "./FontCards";
import { thesisKinds } from "./thesisKinds";
import { thesisLanguageOptions } from "./thesisLanguages";
import "./structure.css";

export interface NewThesisFormProps {
  onCancel: () => void;
  /** Another way to start, from a file, that takes the font chosen here. */
  importEntry?: (font: string) => ReactNode;
}

export function NewThesisForm({ onCancel, importEntry }: NewThesisFormProps) {
  const thesisStore = useThesisStore();
  const id = useId();
  const kinds = thesisKinds();
  const [title, setTitle] = useState("");
  const [author, setAuthor] = useState("");
  const [kind, setKind] = useState(kinds[1]!);
  const [language, setLanguage] = useState<string>(uiLanguage());
  const [font, setFont] = useState("times");
  const languages = thesisLanguageOptions(uiLocale());

  const start = (event: FormEvent) => {
    event.preventDefault();
    const state = thesisStore.getState();
    if (state.project && state.dirty && !window.confirm(t("Ci sono modifiche non salvate. Aprire comunque un’altra tesi?"))) {
      return;
    }
    const thesis = newThesis(
      { title: title.trim(), author: author.trim(), thesisType: kind, font, languages: { primary: language, secondary: [] } },
      state.env,
    );
    state.load(thesis, null);
  };

  return (
    <form className="new-thesis-form" aria-labelledby={`${id}-title`} onSubmit={start}>
      <h2 id={`${id}-title`}>{t("Nuova tesi")}</h2>
      <label className="field">
        {t("Titolo")}
        <input value={title} placeholder={t("Puoi cambiarlo quando vuoi")} onChange={(e) => setTitle(e.target.value)} />
      </label>
      <label className="field">
        {t("Il tuo nome")}
        <input value={author} autoComplete="name" onChange={(e) => setAuthor(e.target.value)} />
      </label>
      <label className="field">
        {t("Tipo")}
        <select value={kind} onChange={(e) => setKind(e.target.value)}>
          {kinds.map((k) => (
            <option key={k} value={k}>
              {k}
            </option>
          ))}
        </select>
      </label>
      <label className="field">
        {t("Lingua della tesi")}
        <select value={language} onChange={(e) => setLanguage(e.target.value)}>
          {languages.map((l) => (
            <option key={l.code} value={l.code}>
              {l.label}
            </option>
          ))}
        </select>
      </label>
      <fieldset className="field">
        <legend>{t("Font della tesi")}</legend>
        <FontCards value={font} onChange={setFont} label={t("Font della tesi")} />
        <p className="hint">
          {t("Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.")}
        </p>
        <p className="font-sentence" style={{ fontFamily: fontChoice(font).stack }}>
          {t("Ogni capitolo comincia da una pagina bianca e da una buona domanda.")}
        </p>
      </fieldset>
      <div className="actions">
        {importEntry?.(font)}
        <button type="button" onClick={onCancel}>
          {t("Annulla")}
        </button>
        <button type="submit" className="primary">
          {t("Inizia a scrivere")}
        </button>
      </div>
    </form>
  );
}
