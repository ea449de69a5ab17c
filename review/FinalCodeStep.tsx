// The final version's second step: the unlock code, typed twice, and the
// confirmation that this is the copy for the print shop.
import { useState } from "react";
import { t } from "../base/i18n";
import { codesReady } from "./unlockCode";

export function FinalCodeStep({ onBack, onFreeze }: { onBack: () => void; onFreeze: (code: string) => Promise<void> }) {
  const [code, setCode] = useState("");
  const [repeated, setRepeated] = useState("");
  const [confirmed, setConfirmed] = useState(false);
  const [busy, setBusy] = useState(false);
  const freeze = async () => {
    setBusy(true);
    try {
      await onFreeze(code);
    } finally {
      setBusy(false);
    }
  };
  return (
    <>
      <p>{t("La tesi verrà salvata e congelata.")}</p>
      <p>{t("Dopo il congelamento non sarà più possibile modificarla. Per sbloccarla servirà il codice che scegli ora: conservalo, non può essere recuperato.")}</p>
      <label>
        {t("Codice di sblocco (almeno 4 caratteri)")}
        <input type="password" autoComplete="new-password" value={code} onChange={(event) => setCode(event.target.value)} />
      </label>
      <label>
        {t("Ripeti il codice")}
        <input type="password" autoComplete="new-password" value={repeated} onChange={(event) => setRepeated(event.target.value)} />
      </label>
      {repeated !== "" && repeated !== code && (
        <p className="error" role="alert">
          {t("I due codici non coincidono.")}
        </p>
      )}
      <label className="review-switch">
        <input type="checkbox" checked={confirmed} onChange={(event) => setConfirmed(event.target.checked)} />
        {t("Confermo: questa è la versione definitiva per la tipografia.")}
      </label>
      <p className="hint">{t("Data e ora verranno registrate come fine della tesi.")}</p>
      <div className="actions">
        <button type="button" onClick={onBack}>
          {t("Indietro")}
        </button>
        <button type="button" className="primary" disabled={!confirmed || !codesReady(code, repeated) || busy} aria-busy={busy} onClick={() => void freeze()}>
          {t("Salva e congela")}
        </button>
      </div>
    </>
  );
}
