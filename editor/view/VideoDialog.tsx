// The video dialog: a player for video-platform addresses, a linked line for
// any other video address.
import { useState, type FormEvent } from "react";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { currentEditor } from "../currentEditor";
import { applyVideo, looksLikeYoutube } from "./editorCommands";

export function VideoDialog() {
  const thesisStore = useThesisStore();
  const [address, setAddress] = useState("");
  const [title, setTitle] = useState("");
  const close = () => thesisStore.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });


  const player = looksLikeYoutube(address);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const editor = currentEditor();
    if (!address.trim()) return;
    if (editor && !applyVideo(editor, address, title)) {
      thesisStore.getState().notify(t("Indirizzo del video non riconosciuto."), "warn");
      return;
    }
    close();
  };

  return (
    <dialog {...modal} className="editor-dialog video-dialog" aria-labelledby="video-title">
      <form onSubmit={submit}>
        <h2 id="video-title">{t("Inserisci video")}</h2>
        <label>
          {t("Indirizzo del video")}
          <input type="text" autoFocus value={address} onChange={(e) => setAddress(e.target.value)} />
        </label>
        <p className="hint">{t("I video di YouTube vengono incorporati nella versione web; in Word e PDF diventano un link.")}</p>
        {address.trim() !== "" && !player && (
          <label>
            {t("Titolo del video")}
            <input type="text" value={title} onChange={(e) => setTitle(e.target.value)} />
          </label>
        )}
        <div className="actions">
          <button type="button" onClick={close}>
            {t("Annulla")}
          </button>
          <button type="submit" className="primary" disabled={!address.trim()}>
            {t("Inserisci")}
          </button>
        </div>
      </form>
    </dialog>
  );
}
