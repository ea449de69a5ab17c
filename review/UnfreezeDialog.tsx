// "Scongela la tesi": the unlock code chosen when freezing makes the thesis
// editable again. There is no limit on attempts: the freeze guards against
// accidents, not against someone who holds the file.
import { useId, useRef, useState } from "react";
import { t } from "../base/i18n";
import { useModalDialog } from "../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../core/useThesis";
import { onEnter } from "../core/ui/onEnter";
import "./review.css";
import { unfreezeThesis } from "./freeze";
import { longTime } from "./reviewView";

export function UnfreezeDialog() {
  const id = useId();
  const store = useThesisStore();
  const at = useThesis((s) => s.project?.frozen?.at ?? null);
  const field = useRef<HTMLInputElement>(null);
  const [code, setCode] = useState("");
  const [authorised, setAuthorised] = useState(false);
  const [wrong, setWrong] = useState(false);
  const [busy, setBusy] = useState(false);
  const close = () => store.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close, initialFocus: field });
  const ready = code !== "" && authorised && !busy;

  const submit = async () => {
    if (!ready) return;
    setBusy(true);
    try {
      if (await unfreezeThesis(store, code)) close();
      else setWrong(true);
    } finally {
      setBusy(false);
    }
  };

  return (
    <dialog {...modal} className="review-dialog unfreeze-dialog" aria-labelledby={`${id}-title`}>
      <h2 id={`${id}-title`}>{t("Scongela la tesi")}</h2>
      {at !== null && (
        <p>
          {t(
            "La tesi è stata congelata per la tipografia il {date}. Per modificarla di nuovo inserisci il codice di sblocco. Lo scongelamento viene registrato nelle statistiche.",
            { date: longTime(at) },
          )}
        </p>
      )}
      <label>
        {t("Codice di sblocco")}
        <input
          ref={field}
          type="password"
          autoComplete="off"
          value={code}
          onChange={(event) => {
            setCode(event.target.value);
            setWrong(false);
          }}
          onKeyDown={onEnter(() => void submit())}
        />
      </label>
      {wrong && (
        <p className="error" role="alert">
          {t("Codice non corretto.")}
        </p>
      )}
      <label className="review-switch">
        <input type="checkbox" checked={authorised} onChange={(event) => setAuthorised(event.target.checked)} />
        {t("Sono autorizzato a modificare la versione definitiva.")}
      </label>
      <div className="actions">
        <button type="button" onClick={close}>
          {t("Annulla")}
        </button>
        <button type="button" className="primary" disabled={!ready} onClick={() => void submit()}>
          {t("Scongela")}
        </button>
      </div>
    </dialog>
  );
}
