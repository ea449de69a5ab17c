import { useRef, useState } from "react";
import { useModalDialog } from "../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../core/useThesis";
import { t } from "../base/i18n";
import { persistence } from "./persistence";

// Shown when the window is closed with unsaved changes; only a choice here lets it close.
export function CloseDialog() {
  const thesisStore = useThesisStore();
  const saveRef = useRef<HTMLButtonElement>(null);
  const title = useThesis((s) => s.project?.meta.title ?? "");
  const [saving, setSaving] = useState(false);


  const cancel = () => thesisStore.getState().closeDialog();
  const modal = useModalDialog({ onCancel: cancel, initialFocus: saveRef });
  const save = async () => {
    setSaving(true);
    const saved = await persistence.saveThesis(false);
    setSaving(false);
    if (saved) await persistence.confirmExit();
  };

  return (
    <dialog {...modal} className="close-dialog" aria-labelledby="close-title">
      <h2 id="close-title">{t("Salvare le modifiche?")}</h2>
      <p>
        {t("La tesi «{title}» ha modifiche non salvate.", { title: title || t("Tesi senza titolo") })}{" "}
        {t("Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.")}
      </p>
      <div className="actions">
        <button type="button" onClick={() => void persistence.discardAndExit()}>
          {t("Non salvare")}
        </button>
        <button type="button" onClick={cancel}>
          {t("Annulla")}
        </button>
        <button ref={saveRef} type="button" className="primary" disabled={saving} aria-busy={saving} onClick={() => void save()}>
          {t("Salva")}
        </button>
      </div>
    </dialog>
  );
}
