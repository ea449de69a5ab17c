import { hasHost } from "../core/host";
import { t } from "./i18n";

export function Welcome() {
  return (
    <main className="welcome">
      <h1>{t("Ti diamo il benvenuto in Folium")}</h1>
      <p>{t("Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.")}</p>
      {!hasHost() && (
        <p className="note">
          {t("Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.")}
        </p>
      )}
    </main>
  );
}
