// The link dialog: links the selection, inserts a linked text at the cursor, or
// edits or removes the link the cursor is in.
import type { Editor } from "@tiptap/core";
import { useState, type FormEvent } from "react";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { currentEditor } from "../currentEditor";
import { applyLink, removeLink } from "./editorCommands";

interface Context {
  editor: Editor | null;
  inLink: boolean;
  empty: boolean;
  href: string;
}

function readContext(): Context {
  const editor = currentEditor();
  if (!editor) return { editor: null, inLink: false, empty: true, href: "" };
  const inLink = editor.isActive("link");
  const href = inLink ? String(editor.getAttributes("link").href ?? "") : "";
  return { editor, inLink, empty: editor.state.selection.empty, href };
}

export function LinkDialog() {
  const thesisStore = useThesisStore();
  const [context] = useState(readContext);
  const [address, setAddress] = useState(context.href);
  const [text, setText] = useState("");
  const resources = useThesis((s) => s.project?.resources ?? []);
  const close = () => thesisStore.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });


  const askText = context.empty && !context.inLink;
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (context.editor) applyLink(context.editor, { address, text: askText ? text : "" });
    close();
  };

  return (
    <dialog {...modal} className="editor-dialog link-dialog" aria-labelledby="link-title">
      <form onSubmit={submit}>
        <h2 id="link-title">{context.inLink ? t("Modifica link") : t("Inserisci link")}</h2>
        <label>
          {t("Indirizzo (URL)")}
          <input type="text" autoFocus value={address} onChange={(e) => setAddress(e.target.value)} />
        </label>
        {askText && (
          <label>
            {t("Testo del link")}
            <input type="text" value={text} placeholder={t("Facoltativo")} onChange={(e) => setText(e.target.value)} />
          </label>
        )}
        {resources.length > 0 && (
          <label>
            {t("Oppure scegli tra le risorse salvate")}
            <select
              value=""
              onChange={(e) => {
                const chosen = resources.find((r) => r.id === e.target.value);
                if (!chosen) return;
                setAddress(chosen.url);
                if (!text) setText(chosen.title);
              }}
            >
              <option value="">—</option>
              {resources.map((r) => (
                <option key={r.id} value={r.id}>
                  {r.title || r.url}
                </option>
              ))}
            </select>
          </label>
        )}
        <div className="actions">
          {context.inLink && (
            <button
              type="button"
              onClick={() => {
                if (context.editor) removeLink(context.editor);
                close();
              }}
            >
              {t("Rimuovi link")}
            </button>
          )}
          <button type="button" onClick={close}>
            {t("Annulla")}
          </button>
          <button type="submit" className="primary">
            {t("Applica")}
          </button>
        </div>
      </form>
    </dialog>
  );
}
