import { useId } from "react";
import { hasHost } from "../core/host";
import { useModalDialog } from "../core/ui/useModalDialog";
import { appSettings, useSettings } from "./appSettings";
import { BackupSettings } from "./BackupSettings";
import { DictionarySettingsSection } from "./DictionarySettingsSection";
import { SpellingSettingsSection } from "./SpellingSettingsSection";
import { t } from "../base/i18n";
import { LanguagePicker } from "./LanguagePicker";
import { ThemeButton } from "./ThemeButton";
import { AiServiceSettings, AssistantAiSettings } from "../services/AiSettings";

/** The application's own settings; also the "App" tab of the thesis settings. */
export function AppSettingsFields() {
  const checkUpdates = useSettings((s) => s.settings.checkUpdates);
  const secretsPersistent = useSettings((s) => s.secretsPersistent);
  const languageId = useId();
  return (
    <>
      <label className="row">
        <input
          type="checkbox"
          checked={checkUpdates}
          onChange={(event) => void appSettings.update({ checkUpdates: event.target.checked })}
        />
        {t("Avvisami quando esce una nuova versione")}
      </label>
      <div className="row">
        <label htmlFor={languageId}>{t("Lingua dell’interfaccia")}</label>
        <LanguagePicker id={languageId} />
      </div>
      <div className="row">
        <ThemeButton />
      </div>
      <BackupSettings />
      <AssistantAiSettings />
      <AiServiceSettings />
      <SpellingSettingsSection />
      <DictionarySettingsSection />
      {!secretsPersistent && (
        <p className="note">
          {hasHost()
            ? t("Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.")
            : t("Nel browser le chiavi dei servizi non vengono salvate.")}
        </p>
      )}
    </>
  );
}

export function SettingsDialog({ onClose }: { onClose: () => void }) {
  const modal = useModalDialog({ onCancel: onClose });

  return (
    <dialog {...modal} className="settings-dialog" aria-labelledby="settings-title">
      <h2 id="settings-title">{t("Impostazioni")}</h2>
      <AppSettingsFields />
      <div className="actions">
        <button type="button" onClick={onClose}>
          {t("Chiudi")}
        </button>
      </div>
    </dialog>
  );
}
