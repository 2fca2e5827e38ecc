import { SettingsStore } from '@/state/settings_store';
import { use_pair_translate } from '@/state/translate';
import { SegmentedRow, SelectRow, SliderRow, ToggleRow } from './blocks/field_rows';
import { SettingCard } from './blocks/SettingCard';
import { SearchKeyRow } from './SearchKeyRow';
import { SearchTestCard } from './SearchTestCard';

export function WebSearchSettings() {
  const t = use_pair_translate();
  const provider = SettingsStore((state) => state.searchProvider);
  const needs_key = provider === 'brave' || provider === 'tavily';

  return (
    <>
      <SettingCard caption={t('Поисковик', 'Search provider')}>
        <SegmentedRow
          field="searchProvider"
          title={t('Провайдер', 'Provider')}
          description={t(
            'DuckDuckGo работает без ключа. Brave и Tavily — по API-ключу, стабильнее при частых запросах',
            'DuckDuckGo needs no key. Brave and Tavily use an API key and are more reliable',
          )}
          options={[
            ['ddg', 'DuckDuckGo'],
            ['brave', 'Brave'],
            ['tavily', 'Tavily'],
          ]}
        />
        {needs_key && <SearchKeyRow key={provider} provider={provider} />}
        <SliderRow
          field="searchResults"
          title={t('Результатов на запрос', 'Results per query')}
          min={1}
          max={10}
        />
        <SelectRow
          field="fetchMaxChars"
          title={t('Лимит текста страницы', 'Page text limit')}
          description={t(
            'Сколько символов fetch_url отдаёт модели',
            'Characters fetch_url returns to the model',
          )}
          options={[
            [4000, '4 000'],
            [12000, '12 000'],
            [30000, '30 000'],
            [60000, '60 000'],
          ]}
        />
      </SettingCard>

      <SettingCard caption={t('Агенты', 'Agents')}>
        <ToggleRow
          field="agentTools"
          title={t('Инструменты для агентов', 'Agent tools')}
          description={t(
            'Модель сама вызывает web_search и fetch_url (OpenAI-совместимые провайдеры с поддержкой tools)',
            'Model calls web_search and fetch_url itself (OpenAI-compatible providers with tools)',
          )}
        />
        <SliderRow
          field="maxToolIters"
          title={t('Максимум шагов', 'Max tool steps')}
          description={t(
            'Сколько раз подряд модель может вызвать инструменты',
            'How many tool rounds per reply',
          )}
          min={1}
          max={10}
        />
        <ToggleRow
          field="webDefault"
          title={t('«Поиск в сети» включён по умолчанию', 'Web toggle on by default')}
          description={t(
            'Кнопка в строке ввода: ищет по запросу и добавляет результаты в контекст. Работает с любой моделью',
            'Composer button: searches your message and adds results as context. Works with any model',
          )}
        />
      </SettingCard>

      <SearchTestCard />
    </>
  );
}
