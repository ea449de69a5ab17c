import { SpellingSettings } from "../aids/spelling/SpellingSettings";
import { spellcheckSetting } from "../aids/spelling/proofStatus";
import { appSettings, useSettings } from "./appSettings";

export function SpellingSettingsSection() {
  const spellcheck = useSettings((s) => s.settings.spellcheck);
  const ltServer = useSettings((s) => s.settings.ltServer);
  const ltUser = useSettings((s) => s.settings.ltUser);
  const ltKey = useSettings((s) => s.settings.ltKey);
  const personalWords = useSettings((s) => s.settings.personalWords);
  return (
    <SpellingSettings
      values={{ spellcheck: spellcheckSetting(spellcheck), ltServer, ltUser, ltKey, personalWords }}
      update={(patch) => void appSettings.update(patch)}
    />
  );
}
