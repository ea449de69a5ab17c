// The source form ("source" dialog): a new source, optionally filled in from a
// DOI, an ISBN or a web address, or an existing one to edit.
import { useState, type ReactNode } from "react";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { sourceKey } from "../../core/thesisEdits";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { emptySource, SOURCE_TYPES, TYPE_FIELDS, type ExtraField, type SourceFields, type SourceType } from "../sourceRecord";
import { lookupFailureText, lookupSource } from "../lookup/index";
import { sourceLabel } from "../styles/index";
import { entryRuns, previewLanguage, styleFor } from "./citationStyles";
import { handOffCite, takeCite } from "./citeHandOff";
import { draftFromSource, emptyDraft, fieldCaption, identifierHint, sourceFromDraft, typeLabel, type SourceDraft } from "./sourceDraft";
import { StyledText } from "./StyledText";
import "./sources.css";

const PERSONS_HINT = () => t("Cognome, Nome; separati da punto e virgola");

function Field({ id, caption, hint, children }: { id: string; caption: string; hint?: string; children: ReactNode }) {
  return (
    <div className="field">
      <label htmlFor={id}>{caption}</label>
      {children}
      {hint && <small className="hint">{hint}</small>}
    </div>
  );
}

type TextKey = Exclude<keyof SourceDraft, "type" | "original">;

export type LookupSource = (input: string) => Promise<Partial<SourceFields>>;

export function SourceForm({ lookup = lookupSource }: { lookup?: LookupSource }) {
  const thesisStore = useThesisStore();
  const editingId = useThesis((s) => s.editingSourceId);
  const sources = useThesis((s) => s.project?.sources);
  const style = useThesis(styleFor);
  const lang = useThesis(previewLanguage);
  const editing = (editingId && sources?.find((s) => s.id === editingId)) || null;
  const [draft, setDraft] = useState<SourceDraft>(() => (editing ? draftFromSource(editing) : emptyDraft()));
  const [query, setQuery] = useState("");
  const [busy, setBusy] = useState(false);
  const [lookupError, setLookupError] = useState("");
  const [duplicate, setDuplicate] = useState("");
  const [missingTitle, setMissingTitle] = useState(false);
  const [citeWaiting] = useState(() => (editing ? null : takeCite()));


  /** Back to the citation dialog when the form was opened from it, else closed. */
  const close = (addedId: string | null = null) => {
    const state = thesisStore.getState();
    if (!citeWaiting) return state.closeDialog();
    handOffCite(citeWaiting);
    state.openDialog("cite", { citeId: citeWaiting.citeId, sourceId: addedId ?? citeWaiting.sourceId });
  };
  const modal = useModalDialog({ onCancel: () => close() });
  const set = (key: TextKey, value: string) => setDraft((d) => ({ ...d, [key]: value }));

  const fill = async () => {
    setBusy(true);
    setLookupError("");
    setDuplicate("");
    try {
      const found = { ...emptySource(), ...(await lookup(query.trim())) };
      setDraft(draftFromSource(found));
      const known = thesisStore.getState().project?.sources.find((s) => sourceKey(s) === sourceKey(found));
      if (known) setDuplicate(t("Questa fonte è già in bibliografia: {label}", { label: sourceLabel(known) }));
    } catch (error) {
      setLookupError(lookupFailureText(error));
    } finally {
      setBusy(false);
    }
  };

  const save = () => {
    const fields = sourceFromDraft(draft);
    if (!fields) {
      setMissingTitle(true);
      return;
    }
    const state = thesisStore.getState();
    if (editing) {
      state.updateSource(editing.id, fields);
      close();
    } else {
      close(state.addSource(fields)?.id ?? null);
    }
  };

  const text = (key: TextKey, caption: string, options: { hint?: string; type?: string; placeholder?: string } = {}) => (
    <Field key={key} id={`source-${key}`} caption={caption} hint={options.hint}>
      <input
        id={`source-${key}`}
        type={options.type ?? "text"}
        placeholder={options.placeholder}
        value={draft[key]}
        onChange={(event) => set(key, event.target.value)}
      />
    </Field>
  );

  const extra = (field: ExtraField) => {
    const caption = fieldCaption(field, draft.type);
    if (field === "editors") return text("editors", caption, { hint: PERSONS_HINT() });
    if (field === "accessed") return text("accessed", caption, { type: "date" });
    return text(field, caption);
  };

  const preview = sourceFromDraft(draft);

  return (
    <dialog {...modal} className="source-form" aria-labelledby="source-form-title">
      <h2 id="source-form-title">{editing ? t("Modifica fonte") : t("Nuova fonte")}</h2>
      {!editing && (
        <div className="lookup">
          <div className="row">
            <input
              aria-label={t("Incolla un DOI, un ISBN o l’indirizzo di una pagina web")}
              placeholder={t("Incolla un DOI, un ISBN o l’indirizzo di una pagina web")}
              value={query}
              onChange={(event) => setQuery(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter" && query.trim() !== "" && !busy) {
                  event.preventDefault();
                  void fill();
                }
              }}
            />
            <button type="button" disabled={query.trim() === "" || busy} aria-busy={busy} onClick={() => void fill()}>
              {t("Compila")}
            </button>
          </div>
          <p className="hint" role="status">
            {busy ? t("Ricerca in corso…") : identifierHint(query)}
          </p>
          {lookupError && <p className="error">{lookupError}</p>}
          {duplicate && <p className="warn">{duplicate}</p>}
        </div>
      )}
      <Field id="source-type" caption={t("Tipo")}>
        <select
          id="source-type"
          value={draft.type}
          onChange={(event) => setDraft((d) => ({ ...d, type: event.target.value as SourceType }))}
        >
          {SOURCE_TYPES.map((type) => (
            <option key={type} value={type}>
              {typeLabel(type)}
            </option>
          ))}
        </select>
      </Field>
      {text("authors", t("Autori"), { hint: PERSONS_HINT(), placeholder: "Rossi, Mario; Bianchi, Anna" })}
      {text("title", t("Titolo"))}
      {TYPE_FIELDS[draft.type].map(extra)}
      {text("note", t("Nota personale"), { hint: t("Non compare nella bibliografia") })}
      {missingTitle && draft.title.trim() === "" && <p className="warn">{t("Inserisci almeno il titolo")}</p>}
      {preview && (
        <div className="preview">
          <div className="caption">
            {t("Anteprima")} · {style.label()}
          </div>
          <StyledText runs={entryRuns(preview, style, lang)} />
        </div>
      )}
      <div className="actions">
        <button type="button" onClick={() => close()}>
          {t("Annulla")}
        </button>
        <button type="button" className="primary" onClick={save}>
          {editing ? t("Salva") : t("Aggiungi alla bibliografia")}
        </button>
      </div>
    </dialog>
  );
}
