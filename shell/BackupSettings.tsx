import { fileBridge } from "../core/fileBridge";
import { hasHost } from "../core/host";
import { appSettings, useSettings } from "./appSettings";
import { t } from "../base/i18n";

// Where the automatic backup goes; choosing a folder switches the backup on.
export function BackupSettings() {
  const folder = useSettings((s) => s.settings.backupFolder);
  const enabled = useSettings((s) => s.settings.autoBackup);
  if (!hasHost()) return null;

  const choose = async () => {
    const chosen = await fileBridge.chooseFolder();
    if (chosen) await appSettings.update({ backupFolder: chosen, autoBackup: true });
  };

  return (
    <section className="backup-settings" aria-labelledby="backup-title">
      <h3 id="backup-title">{t("Backup automatico")}</h3>
      <p className="note">
        {t("A ogni salvataggio Folium copia la tesi in questa cartella: scegline una sincronizzata con il cloud per averne sempre una copia al sicuro.")}
      </p>
      <label className="row">
        <input
          type="checkbox"
          checked={enabled}
          disabled={!folder}
          onChange={(event) => void appSettings.update({ autoBackup: event.target.checked })}
        />
        {t("Attiva il backup automatico a ogni salvataggio")}
      </label>
      <div className="row">
        <button type="button" onClick={() => void choose()}>
          {folder ? t("Cambia cartella") : t("Scegli la cartella…")}
        </button>
        {folder && <span className="path">{folder}</span>}
      </div>
    </section>
  );
}
