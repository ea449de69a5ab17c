// "Protezione della tesi" in the thesis settings: switch protection on, or
// change and remove it. Changing it asks for the current password first, so a
// thesis left open on a shared computer cannot be unlocked for good by someone else.
import { t } from "../../base/i18n";
import "./protection.css";
import { useThesis } from "../useThesis";
import type { LockStore, ProtectionKind } from "./lockStore";

export function ProtectionSection({ lock }: { lock: LockStore }) {
  const isProtected = useThesis((s) => s.crypto !== null);
  const guarded = async (kind: ProtectionKind) => {
    const confirmed = await lock.getState().askConfirmPassword(t("Per modificare la protezione della tesi, conferma con la password attuale."));
    if (confirmed) lock.getState().openProtection(kind);
  };
  return (
    <section className="protection-settings" aria-labelledby="protection-title">
      <h3 id="protection-title">{t("Protezione della tesi")}</h3>
      {isProtected ? (
        <>
          <p className="note">
            {t("Questa tesi è cifrata con una password. Il file .folium e la copia automatica non sono leggibili senza di essa.")}
          </p>
          <div className="row">
            <button type="button" onClick={() => void guarded("change")}>
              {t("Cambia password")}
            </button>
            <button type="button" onClick={() => void guarded("recovery")}>
              {t("Nuovo codice di recupero")}
            </button>
            <button type="button" onClick={() => void guarded("remove")}>
              {t("Togli la password")}
            </button>
          </div>
        </>
      ) : (
        <>
          <p className="note">
            {t("Con una password il file della tesi, la copia automatica e i backup vengono cifrati: senza la password o il codice di recupero nessuno può leggerli.")}
          </p>
          <button type="button" onClick={() => lock.getState().openProtection("enable")}>
            {t("Proteggi con una password…")}
          </button>
        </>
      )}
    </section>
  );
}
